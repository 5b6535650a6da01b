// artgen OUTDIR: draws every picture of the game's data pack into OUTDIR.
#include "Pictures.h"

#include <cstdio>
#include <exception>
#include <filesystem>
#include <string>

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: artgen OUTDIR\n");
    return 2;
  }
  try {
    std::string dir = argv[1];
    std::filesystem::create_directories(dir);
    if (dir.back() != '/') dir += '/';
    const artgen::Typefaces faces;
    artgen::DrawBackground(dir);
    artgen::DrawLogos(dir, faces);
    artgen::DrawCards(dir, faces);
    artgen::DrawPanel(dir, faces);
    artgen::DrawControls(dir);
    artgen::DrawFinish(dir);
    artgen::DrawPointerAndSnowflake(dir);
  } catch (const std::exception& error) {
    std::fprintf(stderr, "artgen: %s\n", error.what());
    return 1;
  }
  return 0;
}
