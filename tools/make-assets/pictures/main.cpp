// make-pictures OUTDIR [--png PREVIEWDIR]: draws the intro's five pictures and writes them
// as JPEG files into OUTDIR; with --png, also PNG copies of the decoded JPEG files at twice
// their size (as the intro shows them) into PREVIEWDIR.
#include <cstdio>
#include <exception>
#include <filesystem>
#include <string>
#include <vector>

#include "cli/command_line.h"
#include "tools/make-assets/pictures/image_files.h"
#include "tools/make-assets/pictures/picture_set.h"

namespace {

constexpr cli::Program MakePictures{
    "quova-make-pictures",
    "usage: quova-make-pictures OUTDIR [--png PREVIEWDIR]\n"
    "\n"
    "Draws the intro's five pictures (invites.jpg, glim1.jpg, glim2.jpg, glim3.jpg,\n"
    "scroller.jpg) and writes them as JPEG files into the folder OUTDIR.\n"
    "\n"
    "  --png PREVIEWDIR  also write PNG copies of the decoded pictures at twice their\n"
    "                    size, as the intro shows them\n"
    "  -h, --help        this text\n"
    "  --version         the version\n"
    "\n"
    "Both folders must exist; nothing is written when one does not.\n"
    "Exit status: 0 written, 1 a folder or file could not be written, 2 wrong use.\n"};

// Empty, or why pictures cannot go into `folder`.
std::string CheckFolder(const std::string& folder) {
  // The error_code overloads return false on a failed lookup instead of throwing, which matters
  // because main calls this outside its try block.
  std::error_code error;
  if (std::filesystem::is_directory(folder, error)) return "";
  return "the folder " + folder +
         (std::filesystem::exists(folder, error) ? " is not a folder" : " does not exist");
}

}  // namespace

// Arguments are checked first, then the folders, and only then are pictures drawn. They are
// written one after another, so a failure part way leaves the earlier files in place.
int main(int argc, char** argv) {
  // A filled result is the exit status of a request already answered; an empty one lets parsing go
  // on.
  if (auto answered = cli::AnswerHelpOrVersion(MakePictures, argc, argv)) return *answered;
  std::string outDir;
  std::string previewDir;
  for (int i = 1; i < argc; ++i) {
    const std::string argument = argv[i];
    if (argument == "--png") {
      if (i + 1 >= argc) return cli::RefuseCommandLine(MakePictures, "--png needs a folder");
      // The next argument is taken whatever it looks like, and the increment keeps the loop from
      // reading it again as OUTDIR. A repeated --png replaces the earlier folder.
      previewDir = argv[++i];
    } else if (cli::LooksLikeOption(argument)) {
      return cli::RefuseCommandLine(MakePictures, "unknown option " + argument);
    } else if (outDir.empty()) {
      outDir = argument;
    } else {
      return cli::RefuseCommandLine(MakePictures, "one OUTDIR only, \"" + argument + "\" is a second");
    }
  }
  if (outDir.empty()) return cli::RefuseCommandLine(MakePictures, "needs the folder OUTDIR");
  for (const std::string& folder : {outDir, previewDir}) {
    // An empty previewDir means that no previews are wanted, so there is no folder to check.
    if (folder.empty()) continue;
    if (const std::string problem = CheckFolder(folder); !problem.empty()) {
      std::fprintf(stderr, "quova-make-pictures: %s; nothing written\n", problem.c_str());
      return 1;
    }
  }
  try {
    // Loaded inside the try block, as a missing font file throws, and before anything is written.
    const pictures::Fonts fonts;
    for (const pictures::Picture& picture : pictures::DrawPictureSet(fonts)) {
      const std::vector<std::uint8_t> jpeg = pictures::EncodeJpeg(picture.canvas);
      pictures::WriteFile(outDir + "/" + picture.file, jpeg);
      if (!previewDir.empty()) {
        // Cutting at the last dot turns glim1.jpg into glim1, and so into glim1.png below.
        const std::string stem = picture.file.substr(0, picture.file.rfind('.'));
        // Decoding the bytes just written, rather than using the canvas, makes the preview show
        // what JPEG compression did to the picture.
        pictures::WriteFile(previewDir + "/" + stem + ".png",
                            pictures::EncodePng(pictures::DecodeJpeg(jpeg), 2));
      }
    }
  } catch (const std::exception& failure) {
    std::fprintf(stderr, "quova-make-pictures: %s\n", failure.what());
    return 1;
  }
  return 0;
}
