// Whole sessions of the real program through a pipe: input in, exact output back.
#include <gtest/gtest.h>

#include "flightdesk/tests/test_support.h"
#include "flightdesk/tests/transcript_texts.h"
#include "testing/temporary_folder.h"

using namespace transcript;

namespace {

// One session: the whole standard input and the exact standard output it must give. The name
// becomes part of the test's name, so it must be unique and made of letters, digits and
// underscores.
struct Transcript {
  const char* name;
  std::string input;
  std::string output;
};

// The first line end answers "Press Enter to login..."; the user name and password follow.
const std::string login = "\nlindqar\nbram\n";
// Six answers in the order of the registration prompts: name, surname, ID letter, ID number,
// passport letter, passport number.
const std::string anna = "Anna\nBerg\nk\n42\np\n77\n";
const std::string bo = "Bo\nBerg\nk\n43\np\n78\n";
// What a session shows up to its first menu. The 3 is the account number of lindqar, the user in
// `login`.
const std::string start = greeting + askLogin + found(3) + menu;
// Menu choice 2 with no seat booked: the flights in table order, each followed by a pause, the
// last one too. It therefore takes four characters of input to get through.
const std::string listing = printed(f1234, 95) + nextFlightPause + printed(f5678, 182) + nextFlightPause +
                            printed(f1256, 164) + nextFlightPause + printed(f3478, 260) + nextFlightPause;

// The table must stand after the constants it joins, as they are initialised in order of
// definition. In the session with unlisted and unreadable flight numbers, five lines are turned
// down ("abc def" counts once, as its whole line is dropped), so the prompt shows six times before
// "+1234" is taken. In "12\n1234\n" the menu takes the 1 and drops the rest of the line; a
// leftover 2 would bring a second flight prompt. In the listing that gets "2\na\n\n\n3\n", the
// four pauses take "a" and three line ends, which leaves 3 for the menu.
const Transcript transcripts[] = {
    {"exits_after_login", login + "3\n", start},
    {"refuses_other_case_other_password_and_unknown_user",
     "\nLindqar\nbram\nlindqar\nkej\nnobody\nbram\nlindqar\nbram\n3\n",
     greeting + askLogin + refused + askLogin + refused + askLogin + refused + askLogin + found(3) + menu},
    {"skips_blank_lines_before_user_name", "\n\n   \n\t lindqar\n\n  bram\n3\n", start},
    {"user_name_and_password_on_one_line", "\nlindqar bram\n3\n", start},
    {"enter_prompt_takes_first_letter_of_typed_name", "xlindqar\nbram\n3\n", start},
    {"user_name_without_its_first_letter_is_refused", "lindqar\nbram\nlindqar\nbram\n3\n",
     greeting + askLogin + refused + askLogin + found(3) + menu},
    {"menu_repeats_on_other_characters", login + "x\n0\n4\n3\n", start + menu + menu + menu},
    {"menu_skips_blank_before_choice", login + " 2\n\n\n\n\n3\n", start + listing + menu},
    {"listing_pause_takes_line_end_left_by_earlier_pause", login + "2\na\n\n\n3\n", start + listing + menu},
    {"menu_takes_first_of_two_characters", login + "12\n1234\n" + anna + "3\n",
     start + flightPrompt + selected(f1234, 95) + registration(0, 94) + bookedOn(f1234, 1) + totalCost(70) +
         menu},
    {"two_passengers_on_one_flight", login + "1\n1234\n" + anna + "1\n1234\n" + bo + "3\n",
     start + flightPrompt + selected(f1234, 95) + registration(0, 94) + bookedOn(f1234, 1) + totalCost(70) +
         menu + flightPrompt + selected(f1234, 94) + registration(1, 93) + bookedOn(f1234, 2) +
         totalCost(70) + menu},
    {"same_passenger_on_two_flights_listed_in_table_order",
     login + "1\n5678\n" + anna + "1\n1234\n" + anna + "3\n",
     start + flightPrompt + selected(f5678, 182) + registration(0, 181) + bookedOn(f5678, 1) + totalCost(50) +
         menu + flightPrompt + selected(f1234, 95) + registration(0, 94) + bookedOn(f1234, 1) +
         bookedOn(f5678, 1) + totalCost(120) + menu},
    {"same_passenger_twice_on_one_flight_counts_once",
     login + "1\n1256\n" + anna + "1\n1256\n" + anna + "3\n",
     start + flightPrompt + selected(f1256, 164) + registration(0, 163) + bookedOn(f1256, 1) +
         totalCost(300) + menu + flightPrompt + selected(f1256, 163) + registration(1, 162) +
         bookedOn(f1256, 2) + totalCost(300) + menu},
    {"other_id_letter_is_another_passenger",
     login + "1\n5678\n" + anna + "1\n1234\nAnna\nBerg\nK\n42\np\n77\n3\n",
     start + flightPrompt + selected(f5678, 182) + registration(0, 181) + bookedOn(f5678, 1) + totalCost(50) +
         menu + flightPrompt + selected(f1234, 95) + registration(0, 94) + bookedOn(f1234, 1) +
         totalCost(70) + menu},
    {"words_on_one_line_answer_several_prompts", login + "1\n1234\nAnna Berg\nk 42p 77\n3\n",
     start + flightPrompt + selected(f1234, 95) + registration(0, 94) + bookedOn(f1234, 1) + totalCost(70) +
         menu},
    {"unlisted_and_unreadable_flight_numbers_ask_again",
     login + "1\n999\nabc def\n99999999999\n-2147483649\n-\n+1234\n" + anna + "3\n",
     start + flightPrompt + flightPrompt + flightPrompt + flightPrompt + flightPrompt + flightPrompt +
         selected(f1234, 95) + registration(0, 94) + bookedOn(f1234, 1) + totalCost(70) + menu},
    {"unreadable_document_numbers_ask_again",
     login + "1\n1234\nAnna\nBerg\nk\nx42\n42\np\n2147483648 9\n77\n3\n",
     start + flightPrompt + selected(f1234, 95) + "\nSeat Number  0\nPassenger Registration\n" +
         "\nName: \nSurname: \nID letter: \nID Number: \nID Number: \nPassport letter: \nPassport number: " +
         "\nPassport number: \nNow there are 94 free seats left.\n" + bookedOn(f1234, 1) + totalCost(70) +
         menu},
    {"end_of_input_at_greeting", "", greeting},
    {"end_of_input_at_password", "\nlindqar\n", greeting + askLogin},
    {"end_of_input_at_menu", login, start},
    {"end_of_input_right_after_menu_choice", login + "3", start},
    {"end_of_input_at_flight_prompt", login + "1\n12\n", start + flightPrompt + flightPrompt},
    {"end_of_input_while_dropping_unreadable_answer", login + "1\n1234\nAnna\nBerg\nk\nabc",
     start + flightPrompt + selected(f1234, 95) +
         "\nSeat Number  0\nPassenger Registration\n\nName: \nSurname: \nID letter: \nID Number: "},
    {"end_of_input_at_listing_pause", login + "2\n\n",
     start + printed(f1234, 95) + nextFlightPause + printed(f5678, 182) + nextFlightPause},
    // A word of 1 MB is an answer like any other; one beyond 1 MiB is a bad answer, and
    // the rest of its line with it: the same prompt comes again.
    {"user_name_of_1_mb_is_refused_as_unknown",
     "\n" + std::string(1'000'000, 'u') + "\nbram\n" + login + "3\n",
     greeting + askLogin + refused + askLogin + found(3) + menu},
    {"user_name_of_10_mb_asks_again", "\n" + std::string(10'000'000, 'u') + " bram\nlindqar\nbram\n3\n",
     greeting + "\nPlease Enter User Name: " + askLogin + found(3) + menu},
    {"password_of_10_mb_asks_again", "\nlindqar\n" + std::string(10'000'000, 'p') + "\nbram\n3\n",
     greeting + askLogin + "\nPlease Enter Password: " + found(3) + menu},
    {"name_of_1_mb_is_booked",
     login + "1\n1234\n" + std::string(1'000'000, 'n') + "\nBerg\nk\n42\np\n77\n3\n",
     start + flightPrompt + selected(f1234, 95) + registration(0, 94) + bookedOn(f1234, 1) + totalCost(70) +
         menu},
    {"end_of_input_inside_word_of_10_mb", "\n" + std::string(10'000'000, 'u'),
     greeting + "\nPlease Enter User Name: "},
};

// GoogleTest calls this to show a parameter. Without it, a failure message could carry the bytes
// of the whole structure instead of a readable name.
void PrintTo(const Transcript& transcript, std::ostream* out) { *out << transcript.name; }

// Gives each test its own folder and account file. It serves the table's sessions and also a plain
// TEST_F, which has no parameter and so must not call GetParam.
class TranscriptTest : public testing::TestWithParam<Transcript> {
 protected:
  test::TemporaryFolder folder;
  // Members are initialised in order of declaration, so `folder` has to come before this one.
  std::string accounts = folder.Path("accounts.conf");
  void SetUp() override { writeTestAccounts(accounts); }
};

TEST_P(TranscriptTest, WritesExactly) {
  const test::ProgramResult result = runFlightdesk(GetParam().input, accounts);
  EXPECT_EQ(result.out, GetParam().output);
  EXPECT_EQ(result.err, "");
  // Holds for each session in the table, including those whose input stops in mid-dialogue: end of
  // input is a normal end with status 0 and nothing on standard error.
  EXPECT_EQ(result.exitStatus, 0);
}

// The function at the end names each test after its session, as in
// Sessions/TranscriptTest.WritesExactly/exits_after_login, so one session can be picked with a
// filter.
INSTANTIATE_TEST_SUITE_P(Sessions, TranscriptTest, testing::ValuesIn(transcripts),
                         [](const testing::TestParamInfo<Transcript>& info) {
                           return std::string(info.param.name);
                         });

// Books all 95 seats of flight 1234 in one session, then tries once more. The first round shows 95
// seats available, slot 0, 94 left and position 1; the last shows 1 available, slot 94, 0 left and
// position 95.
TEST_F(TranscriptTest, FullFlightRefusesBookingAndReturnsToMenu) {
  std::string input = login;
  std::string expected = start;
  for (int seat = 0; seat < 95; ++seat) {
    // The name and ID number change with the seat, so each booking is a different passenger's.
    // With one repeated passenger, the position would still rise, but the test would no longer
    // show that strangers' bookings stay out of the summary and its cost of 70.
    input += "1\n1234\nP" + n(seat) + "\nBerg\nk\n" + n(seat) + "\np\n1\n";
    expected += flightPrompt + selected(f1234, 95 - seat) + registration(seat, 94 - seat) +
                bookedOn(f1234, seat + 1) + totalCost(70) + menu;
  }
  // The 96th attempt gives no registration answers: after the message the menu reads the 3
  // straight away. If registration did start, it would take the 3 as a name and the transcripts
  // would differ.
  input += "1\n1234\n3\n";
  expected += flightPrompt + selected(f1234, 0) + full + menu;

  const test::ProgramResult result = runFlightdesk(input, accounts);
  EXPECT_EQ(result.out, expected);
  EXPECT_EQ(result.exitStatus, 0);
}

// Checks the account file that ships with the program, not one written by the test, so it needs no
// fixture. It fails if that file is absent or its entry for lindqar changes.
TEST(DeliveredAccounts, AgentLogsInWithInitialPassword) {
  // No setting: the program reads the accounts.conf the build put beside it.
  const test::ProgramResult result = runFlightdesk("\nlindqar\nbram\n3\n", std::nullopt);
  // `start` contains found(3), so this also checks that the delivered file gives lindqar the
  // number 3.
  EXPECT_EQ(result.out, start);
  EXPECT_EQ(result.err, "");
  EXPECT_EQ(result.exitStatus, 0);
}

}  // namespace
