// make-pictures OUTDIR [--png PREVIEWDIR]: draws the intro's five pictures and writes them
// as JPEG files into OUTDIR; with --png, also PNG copies of the decoded JPEG files at twice
// their size (as the intro shows them) into PREVIEWDIR.
#include <cstdio>
#include <exception>
#include <string>
#include <vector>

#include "tools/make-assets/pictures/image_files.h"
#include "tools/make-assets/pictures/picture_set.h"

int main(int argc, char** argv) {
  std::string outDir;
  std::string previewDir;
  for (int i = 1; i < argc; ++i) {
    const std::string argument = argv[i];
    if (argument == "--png" && i + 1 < argc) {
      previewDir = argv[++i];
    } else if (outDir.empty() && argument.rfind("--", 0) != 0) {
      outDir = argument;
    } else {
      outDir.clear();
      break;
    }
  }
  if (outDir.empty()) {
    std::fprintf(stderr, "usage: make-pictures OUTDIR [--png PREVIEWDIR]\n");
    return 2;
  }
  try {
    const pictures::Fonts fonts;
    for (const pictures::Picture& picture : pictures::DrawPictureSet(fonts)) {
      const std::vector<std::uint8_t> jpeg = pictures::EncodeJpeg(picture.canvas);
      pictures::WriteFile(outDir + "/" + picture.file, jpeg);
      if (!previewDir.empty()) {
        const std::string stem = picture.file.substr(0, picture.file.rfind('.'));
        pictures::WriteFile(previewDir + "/" + stem + ".png",
                            pictures::EncodePng(pictures::DecodeJpeg(jpeg), 2));
      }
    }
  } catch (const std::exception& failure) {
    std::fprintf(stderr, "make-pictures: %s\n", failure.what());
    return 1;
  }
  return 0;
}
