// Stand-in for the outside map viewer: records the arguments it was started with and
// copies the file it was given into the folder named by FAKE_MAPVIEWER_OUT.
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

int main(int argc, char ** argv)
{
  const char * out = std::getenv("FAKE_MAPVIEWER_OUT");
  if (!out)
    return 2;
  const std::string folder(out);
  if (argc > 1) {
    std::ifstream in(argv[1], std::ios::binary);
    std::ofstream copy(folder + "/copy.kml", std::ios::binary);
    copy << in.rdbuf();
  }
  // Written last, so that its presence means the copy is complete.
  const std::string argsPath = folder + "/args.txt";
  const std::string partial = argsPath + ".part";
  {
    std::ofstream args(partial, std::ios::binary);
    for (int i = 1; i < argc; ++i)
      args << argv[i] << '\n';
  }
  return std::rename(partial.c_str(), argsPath.c_str()) == 0 ? 0 : 1;
}
