// Stand-in for the programmer tools (avrdude, sam-ba, dfu-util) in the transfer tests.
// Which tool it plays comes from the name it is started under. It is steered by the
// files of the folder in $FAKE_TOOL_DIR:
//   args      written: the arguments, one a line
//   script    written: a copy of sam-ba's script
//   written   written: a copy of the file a write sends to the radio
//   fixture   read: the radio's content, copied into the file a read asks for
//   fixture-MEMORY, written-MEMORY  the same for one avrdude memory (flash, eeprom)
//   stdout, stderr  read: printed; "\x01" splits them into pieces printed with a short pause
//   exit      read: the exit code (0 when missing); exit-MEMORY-r, exit-MEMORY-w for one avrdude operation
//   crash     read: when present, the tool aborts after printing
//   hold      read: when present, the tool writes "holding" and waits for "go" (a minute at
//             most) before it reads or writes anything else
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace {

std::string dir;

std::string readFile(const std::string& path, bool* ok = nullptr)
{
  std::ifstream in(path, std::ios::binary);
  if (ok)
    *ok = bool(in);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

void writeFile(const std::string& path, const std::string& data)
{
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << data;
}

std::string exitOverride;

void readInto(const std::string& path, const std::string& memory = std::string())
{
  bool ok = false;
  std::string fixture;
  if (!memory.empty())
    fixture = readFile(dir + "/fixture-" + memory, &ok);
  if (!ok)
    fixture = readFile(dir + "/fixture", &ok);
  if (ok)
    writeFile(path, fixture);
}

void sendFrom(const std::string& path, const std::string& memory = std::string())
{
  bool ok = false;
  const std::string data = readFile(path, &ok);
  if (!ok)
    return;
  writeFile(dir + "/written", data);
  if (!memory.empty())
    writeFile(dir + "/written-" + memory, data);
}

void print(FILE* stream, const std::string& text)
{
  std::string::size_type start = 0;
  while (start <= text.size()) {
    const std::string::size_type end = text.find('\x01', start);
    const std::string piece = text.substr(start, end == std::string::npos ? std::string::npos : end - start);
    fwrite(piece.data(), 1, piece.size(), stream);
    fflush(stream);
    if (end == std::string::npos)
      break;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
    start = end + 1;
  }
}

// The quoted file name after `command` in a sam-ba script, backslash escapes undone.
std::string scriptFile(const std::string& script, const std::string& command, std::string::size_type* at)
{
  const std::string::size_type pos = script.find(command);
  *at = pos;
  if (pos == std::string::npos)
    return std::string();
  std::string::size_type i = script.find('"', pos);
  std::string name;
  for (++i; i < script.size() && script[i] != '"'; ++i) {
    if (script[i] == '\\' && i + 1 < script.size())
      ++i;
    name += script[i];
  }
  return name;
}

}  // namespace

int main(int argc, char** argv)
{
  const char* env = getenv("FAKE_TOOL_DIR");
  if (!env)
    return 99;
  dir = env;
  const std::string self = argv[0];
  std::vector<std::string> args(argv + 1, argv + argc);

  std::string record;
  for (const std::string& arg : args)
    record += arg + "\n";
  writeFile(dir + "/args", record);

  bool hold = false;
  readFile(dir + "/hold", &hold);
  if (hold) {
    writeFile(dir + "/holding", "");
    bool go = false;
    for (int i = 0; i < 6000 && !go; ++i) {
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
      readFile(dir + "/go", &go);
    }
  }

  if (self.find("sam-ba") != std::string::npos) {
    if (args.size() == 3) {
      const std::string script = readFile(args[2]);
      writeFile(dir + "/script", script);
      std::string::size_type at;
      const std::string received = scriptFile(script, "receive_file", &at);
      if (at != std::string::npos)
        readInto(received);
      const std::string sent = scriptFile(script, "send_file", &at);
      if (at != std::string::npos)
        sendFrom(sent);
    }
  }
  else if (self.find("dfu") != std::string::npos) {
    for (const std::string& arg : args) {
      if (arg.rfind("-U", 0) == 0 && arg.size() > 2)
        readInto(arg.substr(2));
      else if (arg.rfind("-D", 0) == 0 && arg.size() > 2)
        sendFrom(arg.substr(2));
    }
  }
  else {
    for (size_t i = 0; i + 1 < args.size(); ++i) {
      if (args[i] != "-U")
        continue;
      // memory:operation:file:format
      const std::string& op = args[i + 1];
      const std::string::size_type first = op.find(':');
      const std::string::size_type last = op.rfind(':');
      if (first == std::string::npos || last <= first + 2)
        continue;
      const char mode = op[first + 1];
      const std::string memory = op.substr(0, first);
      const std::string file = op.substr(first + 3, last - first - 3);
      bool ok = false;
      const std::string code = readFile(dir + "/exit-" + memory + "-" + mode, &ok);
      if (ok)
        exitOverride = code;
      if (file == "-")
        continue;
      if (mode == 'r')
        readInto(file, memory);
      else if (mode == 'w')
        sendFrom(file, memory);
    }
  }

  print(stdout, readFile(dir + "/stdout"));
  print(stderr, readFile(dir + "/stderr"));
  bool crash = false;
  readFile(dir + "/crash", &crash);
  if (crash)
    abort();
  const std::string code = exitOverride.empty() ? readFile(dir + "/exit") : exitOverride;
  return code.empty() ? 0 : atoi(code.c_str());
}
