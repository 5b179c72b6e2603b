// velmora-batch run as a program, as a shell or a pipeline runs it: files that fail, outputs that
// fail, memory that runs out, a kill in the middle of a line, its arguments, and a user who means
// harm or makes mistakes.
#include <algorithm>
#include <array>
#include <cctype>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <map>
#include <optional>
#include <poll.h>
#include <regex>
#include <sstream>
#include <string>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <termios.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Where a standard stream of the program comes from or goes to.
struct TStream {
    enum class TKind { Pipe, File, Closed, HeldPipe, Pieces, Terminal };
    TKind Kind = TKind::Pipe;
    std::string Path;        // for File, and for Terminal the name of its other end
    std::string HeldBytes;   // for HeldPipe: written, and the pipe then kept open
    int OutFlags = O_WRONLY; // how standard output opens its File: > is O_WRONLY, >> adds O_APPEND,
                             // 1<> is O_RDWR
    // For Pieces: written into a pipe one after the other, each once the program has read the
    // one before, so that its reads end where the pieces do; the pipe is then closed.
    std::vector<std::string> Pieces = {};
};

struct TLaunch {
    std::vector<std::string> Args;
    TStream In{TStream::TKind::File, "/dev/null", {}};
    TStream Out;
    std::string Directory;
    // The address space that the program may take, in bytes; none when 0.
    rlim_t AddressSpace = 0;
    // The size of the files that the program may write, in bytes; none when 0.
    rlim_t FileSize = 0;
    // Closes the read end of the output pipe at once: the reader has gone away.
    bool CloseReader = false;
    // Standard error goes into the output pipe too, as with 2>&1; TResult::Out then holds both.
    bool MergeErrors = false;
    // The program's ends of its input and output pipes are non-blocking (O_NONBLOCK).
    bool NonBlocking = false;
};

struct TResult {
    std::string Out;
    std::string Err;
    // The exit status, or 128 + the signal that ended the program.
    int Status = -1;
};

// Reads the pipes until both are closed; gives up after a minute and kills the program, as a
// program that waits for the end of an input that never ends would never close them.
void Drain(pid_t pid, std::array<int, 2> fds, std::array<std::string*, 2> texts) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(1);
    for (;;) {
        std::vector<pollfd> open;
        for (const int fd : fds)
            if (fd >= 0)
                open.push_back({fd, POLLIN, 0});
        if (open.empty())
            return;
        if (std::chrono::steady_clock::now() > deadline) {
            ADD_FAILURE() << "the program did not finish within a minute";
            ::kill(pid, SIGKILL);
            for (int& fd : fds)
                if (fd >= 0)
                    ::close(std::exchange(fd, -1));
            return;
        }
        ::poll(open.data(), open.size(), 1000);
        for (const pollfd& ready : open) {
            if (ready.revents == 0)
                continue;
            const std::size_t i = ready.fd == fds[0] ? 0 : 1;
            char buffer[65536];
            const ssize_t count = ::read(fds[i], buffer, sizeof buffer);
            if (count > 0)
                texts[i]->append(buffer, static_cast<std::size_t>(count));
            else
                ::close(std::exchange(fds[i], -1));
        }
    }
}

int OpenIn(const TStream& stream, int& heldWriter) {
    if (stream.Kind == TStream::TKind::File)
        return ::open(stream.Path.c_str(), O_RDONLY | O_CLOEXEC);
    if (stream.Kind == TStream::TKind::Terminal)
        return ::open(stream.Path.c_str(), O_RDWR | O_NOCTTY | O_CLOEXEC);
    int ends[2];
    if (::pipe2(ends, O_CLOEXEC) != 0)
        return -1;
    // A pipe holds 64 KiB, enough not to block here.
    EXPECT_EQ(::write(ends[1], stream.HeldBytes.data(), stream.HeldBytes.size()),
              static_cast<ssize_t>(stream.HeldBytes.size()));
    heldWriter = ends[1];
    return ends[0];
}

// Starts the program; the caller reads outFd and errFd and waits for it.
pid_t Start(const TLaunch& launch, int& outFd, int& errFd, int& heldWriter) {
    int out[2] = {-1, -1};
    int err[2];
    EXPECT_EQ(::pipe2(err, O_CLOEXEC), 0);
    if (launch.Out.Kind == TStream::TKind::Pipe) {
        EXPECT_EQ(::pipe2(out, O_CLOEXEC), 0);
    }
    const int in = launch.In.Kind == TStream::TKind::Closed ? -1 : OpenIn(launch.In, heldWriter);
    const int outFile = launch.Out.Kind == TStream::TKind::File
                            ? ::open(launch.Out.Path.c_str(), launch.Out.OutFlags | O_CLOEXEC)
                        : launch.Out.Kind == TStream::TKind::Terminal
                            ? ::open(launch.Out.Path.c_str(), O_RDWR | O_NOCTTY | O_CLOEXEC)
                            : -1;
    if (launch.NonBlocking) {
        for (const int fd : {in, out[1]}) {
            if (fd >= 0) {
                EXPECT_EQ(::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) | O_NONBLOCK), 0);
            }
        }
    }
    if (launch.CloseReader)
        ::close(std::exchange(out[0], -1));

    std::vector<std::string> args{VELMORA_BATCH};
    args.insert(args.end(), launch.Args.begin(), launch.Args.end());
    std::vector<char*> argv;
    for (std::string& arg : args)
        argv.push_back(arg.data());
    argv.push_back(nullptr);

    const pid_t pid = ::fork();
    if (pid == 0) {
        // Only async-signal-safe calls from here on.
        if (launch.AddressSpace != 0) {
            const rlimit limit{launch.AddressSpace, launch.AddressSpace};
            ::setrlimit(RLIMIT_AS, &limit);
        }
        if (launch.FileSize != 0) {
            const rlimit limit{launch.FileSize, launch.FileSize};
            ::setrlimit(RLIMIT_FSIZE, &limit);
        }
        if (!launch.Directory.empty() && ::chdir(launch.Directory.c_str()) != 0)
            ::_exit(126);
        ::signal(SIGPIPE, SIG_DFL);
        if (in >= 0)
            ::dup2(in, STDIN_FILENO);
        else
            ::close(STDIN_FILENO);
        if (launch.Out.Kind == TStream::TKind::Pipe)
            ::dup2(out[1], STDOUT_FILENO);
        else if (outFile >= 0)
            ::dup2(outFile, STDOUT_FILENO);
        else
            ::close(STDOUT_FILENO);
        ::dup2(launch.MergeErrors ? STDOUT_FILENO : err[1], STDERR_FILENO);
        ::execv(argv[0], argv.data());
        ::_exit(127);
    }
    for (const int fd : {in, outFile, out[1], err[1]})
        if (fd >= 0)
            ::close(fd);
    outFd = out[0];
    errFd = err[0];
    return pid;
}

int Wait(pid_t pid) {
    int status = 0;
    ::waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

// Waits, a millisecond at a time, until the condition holds; false after a minute.
template <typename TCondition> bool EventuallyHolds(TCondition condition) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(1);
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

// The bytes that wait in a pipe, unread.
int Unread(int fd) {
    int count = 0;
    return ::ioctl(fd, FIONREAD, &count) == 0 ? count : -1;
}

// Writes the pieces into the pipe, each once the one before has been read, and closes it.
void Feed(int writer, const std::vector<std::string>& pieces) {
    for (const std::string& piece : pieces) {
        EXPECT_TRUE(EventuallyHolds([&] { return Unread(writer) == 0; }))
            << "the program does not read";
        for (std::string_view rest = piece; !rest.empty();) {
            const ssize_t written = ::write(writer, rest.data(), rest.size());
            if (written <= 0)
                break;
            rest.remove_prefix(static_cast<std::size_t>(written));
        }
    }
    ::close(writer);
}

TResult RunBatch(const TLaunch& launch) {
    TResult result;
    int outFd = -1;
    int errFd = -1;
    int heldWriter = -1;
    const pid_t pid = Start(launch, outFd, errFd, heldWriter);
    std::thread feeder;
    if (launch.In.Kind == TStream::TKind::Pieces)
        feeder = std::thread(Feed, std::exchange(heldWriter, -1), launch.In.Pieces);
    Drain(pid, {outFd, errFd}, {&result.Out, &result.Err});
    result.Status = Wait(pid);
    if (feeder.joinable())
        feeder.join();
    if (heldWriter >= 0)
        ::close(heldWriter);
    return result;
}

std::string Contents(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The start of a long text, for a message.
std::string Shown(std::string_view text) {
    return std::string(text.substr(0, 200)) + (text.size() > 200 ? "…" : "");
}

// A folder of its own for each test, in the build folder.
class BatchProgram : public ::testing::Test {
protected:
    void SetUp() override {
        const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        FFolder = fs::path(VELMORA_TEST_FOLDER) / "batch_process" / test->name();
        fs::remove_all(FFolder);
        fs::create_directories(FFolder);
    }

    std::string File(const std::string& name, const std::string& bytes) const {
        const fs::path path = FFolder / name;
        std::ofstream(path, std::ios::binary) << bytes;
        return path.string();
    }
    std::string Folder() const { return FFolder.string(); }

private:
    fs::path FFolder;
};

// a-b-c-...: a tree of one node per byte that no rule simplifies.
std::string LeftDeep(std::size_t bytes) {
    std::string text;
    for (std::size_t i = 0; text.size() + 2 <= bytes; ++i)
        text += i == 0 ? "a" : "-a";
    return text;
}

const std::string SmallAnswers = R"js({"input":"a+b","simplified_infix":"(a)+(b)"})js"
                                 "\n"
                                 R"js({"input":"x*1","simplified_infix":"x"})js"
                                 "\n";
const std::string LastAnswer = R"js({"input":"c-c","simplified_infix":"0"})js"
                               "\n";

TEST_F(BatchProgram, a_line_that_runs_out_of_memory_is_answered_with_an_error) {
#ifdef VELMORA_SANITIZED
    GTEST_SKIP() << "the sanitizers reserve terabytes of address space, so no limit can be set";
#endif
    // 4 MiB make a tree of four million nodes, far beyond 128 MiB; the line itself and its
    // postfix text fit. A line of 256 MiB does not even fit to be read.
    const std::string big = LeftDeep(4 << 20);
    const std::string path = File("lines.txt", "a+b\nx*1\n" + big + "\nc-c\n");
    const std::string unreadable = Folder() + "/unreadable.txt";
    {
        std::ofstream(unreadable, std::ios::binary) << "a+b\nx*1\n";
        fs::resize_file(unreadable, fs::file_size(unreadable) + (256 << 20));
        std::ofstream(unreadable, std::ios::binary | std::ios::app) << "\nc-c\n";
    }
    const auto limited = [](std::vector<std::string> args) {
        TLaunch launch;
        launch.Args = std::move(args);
        launch.AddressSpace = 128 << 20;
        return RunBatch(launch);
    };

    const TResult tooDeep = limited({"--fields", "input,simplified_infix", path});
    EXPECT_EQ(tooDeep.Status, 1);
    EXPECT_EQ(tooDeep.Out, SmallAnswers + R"js({"input":")js" + big +
                               R"js(","error":"out of memory"})js"
                               "\n" +
                               LastAnswer);
    EXPECT_EQ(tooDeep.Err, "velmora-batch: " + path + ":3: out of memory\n");

    // Every key that is written is whole: the postfix text came before the tree ran out.
    const TResult allKeys = limited({path});
    EXPECT_EQ(allKeys.Status, 1);
    EXPECT_NE(allKeys.Out.find(R"js(","enabled":true,"postfix":"a a - a - a - )js"),
              std::string::npos);
    EXPECT_NE(allKeys.Out.find(R"js(- a -","error":"out of memory"})js"), std::string::npos);

    // The record of the build is written whole or not at all.
    const TResult buildSteps = limited({"--fields", "postfix,build_steps", path});
    EXPECT_EQ(buildSteps.Status, 1);
    EXPECT_NE(buildSteps.Out.find(R"js(- a -","error":"out of memory"})js"), std::string::npos);
    EXPECT_NE(
        buildSteps.Out.find(R"js({"postfix":"c c -","build_steps":[{"token":"c","trees":1},)js"),
        std::string::npos);

    // Only the keys asked for are computed: without the tree, the line fits.
    const TResult noTree = limited({"--fields", "enabled", path});
    EXPECT_EQ(noTree.Status, 0);
    EXPECT_EQ(noTree.Out, R"js({"enabled":true})js"
                          "\n"
                          R"js({"enabled":true})js"
                          "\n"
                          R"js({"enabled":true})js"
                          "\n"
                          R"js({"enabled":true})js"
                          "\n");

    const TResult tooLong = limited({"--fields", "input,simplified_infix", unreadable});
    EXPECT_EQ(tooLong.Status, 1);
    EXPECT_EQ(tooLong.Out, SmallAnswers +
                               R"js({"error":"out of memory"})js"
                               "\n" +
                               LastAnswer);
    EXPECT_EQ(tooLong.Err, "velmora-batch: " + unreadable + ":3: out of memory\n");
}

TEST_F(BatchProgram, answers_before_a_long_line_are_out_when_the_program_is_killed) {
    const std::string path = File("lines.txt", "a+b\n" + LeftDeep(16 << 20) + "\nc-c\n");
    TLaunch launch;
    launch.Args = {"--fields", "input,simplified_infix", path};
    int outFd = -1;
    int errFd = -1;
    int heldWriter = -1;
    const pid_t pid = Start(launch, outFd, errFd, heldWriter);

    // The first answer comes out while the program works on the second line.
    std::string out;
    pollfd readable{outFd, POLLIN, 0};
    EXPECT_EQ(::poll(&readable, 1, 60'000), 1) << "no answer within a minute";
    int status = 0;
    const bool running = ::waitpid(pid, &status, WNOHANG) == 0;
    EXPECT_TRUE(running) << "the program ended before it was killed";
    if (running) {
        ::kill(pid, SIGKILL);
        EXPECT_EQ(Wait(pid), 128 + SIGKILL);
    }
    std::string err;
    Drain(pid, {outFd, errFd}, {&out, &err});
    EXPECT_EQ(out, R"js({"input":"a+b","simplified_infix":"(a)+(b)"})js"
                   "\n");
}

struct TFailureCase {
    std::string name;
    // The files named, with {} for the test's folder.
    std::vector<std::string> args;
    TStream::TKind in;
    std::string inPath;
    std::string answers;
    std::string messages;
};

// Every read that fails is reported with the name of the file and the system's reason, and the
// other files are still answered.
const TFailureCase ReadFailures[] = {
    {"a folder", {"{}"}, TStream::TKind::File, "/dev/null", "", "{}: Is a directory\n"},
    {"memory that cannot be read",
     {"/proc/self/mem"},
     TStream::TKind::File,
     "/dev/null",
     "",
     "/proc/self/mem: Input/output error\n"},
    {"a missing file among good ones",
     {"{}/good.txt", "{}/missing.txt", "{}/good.txt"},
     TStream::TKind::File,
     "/dev/null",
     "{\"infix\":\"(a)+(b)\"}\n{\"infix\":\"(a)+(b)\"}\n",
     "{}/missing.txt: No such file or directory\n"},
    {"standard input a folder",
     {},
     TStream::TKind::File,
     "{}",
     "",
     "standard input: Is a directory\n"},
    {"standard input closed",
     {"{}/good.txt", "-"},
     TStream::TKind::Closed,
     "",
     "{\"infix\":\"(a)+(b)\"}\n",
     "standard input: Bad file descriptor\n"},
};

std::string InFolder(std::string text, const std::string& folder) {
    for (std::size_t at; (at = text.find("{}")) != std::string::npos;)
        text.replace(at, 2, folder);
    return text;
}

TEST_F(BatchProgram, every_read_failure_is_reported_and_the_other_files_answered) {
    File("good.txt", "a+b\n");
    for (const TFailureCase& failure : ReadFailures) {
        TLaunch launch;
        launch.Args = {"--fields", "infix"};
        for (const std::string& arg : failure.args)
            launch.Args.push_back(InFolder(arg, Folder()));
        launch.In = {failure.in, InFolder(failure.inPath, Folder()), {}};
        const TResult result = RunBatch(launch);
        EXPECT_EQ(result.Status, 1) << failure.name;
        EXPECT_EQ(result.Out, failure.answers) << failure.name;
        EXPECT_EQ(result.Err, "velmora-batch: " + InFolder(failure.messages, Folder()))
            << failure.name;
    }
}

// More input than one write of answers needs, on a pipe that stays open: a program that went on
// to the end of its input would wait for ever.
TStream EndlessInput() {
    std::string lines;
    while (lines.size() + 4 <= 65536)
        lines += "a+b\n";
    return {TStream::TKind::HeldPipe, {}, lines};
}

struct TWriteFailure {
    std::string name;
    // Standard output, with {} for the test's folder.
    TStream out;
    // The limit on the size of the files that the program writes; none when 0.
    rlim_t fileSize;
    std::string reason;
    // What the file answers.txt holds before the run.
    std::string before = {};
};

const TWriteFailure WriteFailures[] = {
    {"a full disk", {TStream::TKind::File, "/dev/full", {}}, 0, "No space left on device"},
    {"standard output closed", {TStream::TKind::Closed, {}, {}}, 0, "Bad file descriptor"},
    {"a limit on the size of files (ulimit -f)",
     {TStream::TKind::File, "{}/answers.txt", {}},
     64 * 1024,
     "File too large"},
    {"a limit on the size of a file that is appended to",
     {TStream::TKind::File, "{}/answers.txt", {}, O_WRONLY | O_APPEND},
     100'000,
     "File too large",
     "earlier\n"},
    {"a limit on the size of a file open for reading and writing",
     {TStream::TKind::File, "{}/answers.txt", {}, O_RDWR},
     100'000,
     "File too large"},
};

// A regular file ends at the last whole answer, so that a reader of its lines never meets one
// cut short; what it held before stays.
TEST_F(BatchProgram, a_failed_write_stops_the_run_at_once_with_the_reason) {
    TLaunch one;
    one.In = {TStream::TKind::File, File("one.txt", "a+b\n"), {}};
    const std::string answer = RunBatch(one).Out;
    ASSERT_TRUE(answer.ends_with('\n'));
    for (const auto& [name, out, fileSize, reason, before] : WriteFailures) {
        const std::string answers = File("answers.txt", before);
        TLaunch launch;
        launch.In = EndlessInput();
        launch.Out = out;
        launch.Out.Path = InFolder(out.Path, Folder());
        launch.FileSize = fileSize;
        const TResult result = RunBatch(launch);
        EXPECT_EQ(result.Status, 1) << name;
        EXPECT_EQ(result.Err, "velmora-batch: standard output: " + reason + "\n") << name;
        if (launch.Out.Path != answers)
            continue;
        const std::string written = Contents(answers);
        ASSERT_TRUE(written.starts_with(before)) << name;
        const std::string_view added = std::string_view(written).substr(before.size());
        EXPECT_GT(added.size(), 0u) << name;
        EXPECT_EQ(added.size() % answer.size(), 0u)
            << name << ": the file ends in " << Shown(added.substr(added.size() - 100));
        for (std::size_t at = 0; at < added.size(); at += answer.size())
            ASSERT_EQ(added.substr(at, answer.size()), answer) << name << " at " << at;
    }
}

TEST_F(BatchProgram, a_reader_that_goes_away_ends_the_run_quietly_by_sigpipe) {
    TLaunch launch;
    launch.In = EndlessInput();
    launch.CloseReader = true;
    const TResult result = RunBatch(launch);
    EXPECT_EQ(result.Status, 128 + SIGPIPE);
    EXPECT_EQ(result.Err, "");
}

struct TArgumentsCase {
    std::vector<std::string> args;
    int status;
    // The start of what the program writes to standard output and to standard error.
    std::string out;
    std::string err;
};

const TArgumentsCase ArgumentsCases[] = {
    {{"-"}, 0, "{\"infix\":\"(x)*(y)\"}\n", ""},
    {{"-", "--", "-", "--typed"}, 0, "{\"infix\":\"(x)*(y)\"}\n{\"infix\":\"(a)-(b)\"}\n", ""},
    {{"--help"}, 0, "usage: velmora-batch", ""},
    {{"--version"}, 0, "velmora-batch " VELMORA_VERSION "\n", ""},
    {{"--fields", ""}, 2, "", "velmora-batch: --fields needs at least one key\nusage:"},
    {{"--fields", "infix,,input"}, 2, "", "velmora-batch: --fields has an empty key\nusage:"},
    {{"--fields", "typed"}, 2, "", "velmora-batch: the key typed needs --typed\nusage:"},
    {{"--fields", "tree"}, 2, "", "velmora-batch: unknown key 'tree'\nusage:"},
    {{"--bogus"}, 2, "", "velmora-batch: unknown option '--bogus'\nusage:"},
    // Several lists give the keys of them all.
    {{"--fields", "input", "--fields=infix"}, 0, "{\"input\":\"x*y\",\"infix\":\"(x)*(y)\"}\n", ""},
    {{"--fields", "infix", "--fields", "typed"},
     2,
     "",
     "velmora-batch: the key typed needs --typed\n"},
    {{"--fields", "input", "--fields="}, 2, "", "velmora-batch: --fields needs at least one key\n"},
    // What the program shows of an argument is one line that leaves the terminal as it was.
    {{"--\x1b[2J"}, 2, "", "velmora-batch: unknown option '--'$'\\033''[2J'\nusage:"},
    {{"--fields", "input,\n"}, 2, "", "velmora-batch: unknown key ''$'\\n'\nusage:"},
    {{"--fields", "refused"}, 2, "", "velmora-batch: the key refused needs --typed\nusage:"},
    // Exercises instead of files: a count and a level are needed, a seed may be given.
    {{"--exercises", "2", "--level", "1", "--seed", "5", "--fields", "diagnosis"},
     0,
     "{\"diagnosis\":{\"well_formed\":true}}\n{\"diagnosis\":{\"well_formed\":true}}\n",
     ""},
    {{"--exercises=0", "--level=1"},
     2,
     "",
     "velmora-batch: --exercises needs a number from 1 to 18446744073709551615, not '0'\nusage:"},
    {{"--exercises", "1"}, 2, "", "velmora-batch: --exercises needs --level\nusage:"},
    {{"--exercises", "1", "--level", "6"},
     2,
     "",
     "velmora-batch: --level needs a number from 1 to 5, not '6'\nusage:"},
    {{"--exercises", "1", "--level", "1", "--seed", "-1"},
     2,
     "",
     "velmora-batch: --seed needs a number from 0 to 18446744073709551615, not '-1'\nusage:"},
    {{"--exercises", "1", "--level", "1", "--seed"},
     2,
     "",
     "velmora-batch: --seed needs a number from 0 to 18446744073709551615\nusage:"},
    {{"--seed", "1", "in.txt"}, 2, "", "velmora-batch: --seed needs --exercises\nusage:"},
    {{"--exercises", "1", "--level", "1", "in.txt"},
     2,
     "",
     "velmora-batch: --exercises answers no files: 'in.txt'\nusage:"},
};

TEST_F(BatchProgram, arguments_are_taken_as_unix_filters_take_them) {
    File("--typed", "a-b\n");
    File("in.txt", "x*y\n");
    for (const auto& [args, status, out, err] : ArgumentsCases) {
        TLaunch launch;
        launch.Args = args;
        if (status == 0 && !args.front().starts_with("--"))
            launch.Args.insert(launch.Args.begin(), {"--fields", "infix"});
        launch.In = {TStream::TKind::File, Folder() + "/in.txt", {}};
        launch.Directory = Folder();
        const TResult result = RunBatch(launch);
        std::string shown;
        for (const std::string& arg : args)
            shown += " '" + arg + "'";
        EXPECT_EQ(result.Status, status) << shown;
        EXPECT_TRUE(result.Out.starts_with(out)) << shown << ": " << result.Out;
        EXPECT_TRUE(result.Err.starts_with(err)) << shown << ": " << result.Err;
        if (out.empty()) {
            EXPECT_EQ(result.Out, "") << shown;
        }
    }
}

struct TSameFileCase {
    std::string name;
    // How standard output is opened on the input file.
    int outFlags;
    // Whether the input file is read as standard input rather than named.
    bool asStandardInput;
};

const TSameFileCase SameFileCases[] = {
    {"f >> f", O_WRONLY | O_APPEND, false},
    {"f 1<> f", O_RDWR, false},
    {"- < f >> f", O_WRONLY | O_APPEND, true},
    {"- < f 1<> f", O_RDWR, true},
};

// A program that read the file that it writes would answer its own answers until the disk is
// full, or lose the lines that its answers overwrite.
TEST_F(BatchProgram, an_input_that_is_the_output_file_is_refused_and_the_others_answered) {
    std::string lines;
    for (int i = 0; i < 10; ++i)
        lines += "a+b\n";
    const std::string answer = R"js({"infix":"(x)-(0)"})js"
                               "\n";
    for (const auto& [name, outFlags, asStandardInput] : SameFileCases) {
        const std::string same = File("same.txt", lines);
        const std::string other = File("other.txt", "x-0\n");
        TLaunch launch;
        launch.Args = {"--fields", "infix", asStandardInput ? "-" : same, other};
        if (asStandardInput)
            launch.In = {TStream::TKind::File, same, {}};
        launch.Out = {TStream::TKind::File, same, {}, outFlags};
        // A program that reads its own answers stops here rather than fill the disk.
        launch.FileSize = 1 << 20;
        const TResult result = RunBatch(launch);
        EXPECT_EQ(result.Status, 1) << name;
        EXPECT_EQ(result.Err, "velmora-batch: " + (asStandardInput ? "standard input" : same) +
                                  ": input file is output file\n")
            << name;
        const std::string written =
            (outFlags & O_APPEND) != 0 ? lines + answer : answer + lines.substr(answer.size());
        EXPECT_EQ(Contents(same), written) << name;
    }
}

const std::string OutOfMemoryKey = R"js("error":"out of memory"})js";

// The least address space, in steps of a quarter of a mebibyte, in which the program starts with
// these arguments after --version and shows its version: below it the system cannot even load
// the program, or lay out its arguments.
rlim_t LeastToStart(const std::vector<std::string>& args) {
    TLaunch launch;
    launch.Args = {"--version"};
    launch.Args.insert(launch.Args.end(), args.begin(), args.end());
    for (rlim_t limit = 2 << 20; limit < 64 << 20; limit += 256 << 10) {
        launch.AddressSpace = limit;
        if (RunBatch(launch).Status == 0)
            return limit;
    }
    ADD_FAILURE() << "the program does not start in 64 MiB";
    return 64 << 20;
}

// Splits an output where standard error joined standard output into whole lines and checks that
// they are the answers in the order of their lines, each failed one followed by its message, up
// to the end or to the message that memory ran out for the program itself; returns the number
// of failures. A failed answer holds some of the keys of the full answer, then the key error.
std::size_t ExpectWholeAndInOrder(std::string_view merged, const std::vector<std::string>& answers,
                                  const std::string& name, rlim_t limit) {
    std::size_t failed = 0;
    for (std::size_t i = 0; i < answers.size(); ++i) {
        const std::size_t end = merged.find('\n');
        if (end == std::string_view::npos) {
            ADD_FAILURE() << "under " << limit << " bytes, no whole answer for line " << i + 1
                          << ": " << Shown(merged);
            return failed;
        }
        const std::string_view answer = merged.substr(0, end);
        merged.remove_prefix(end + 1);
        if (answer == answers[i])
            continue;
        if (answer == "velmora-batch: out of memory")
            return failed + 1;
        const bool failedWhole =
            answer.ends_with(OutOfMemoryKey) &&
            answers[i].starts_with(answer.substr(0, answer.size() - OutOfMemoryKey.size()));
        const std::string message =
            "velmora-batch: " + name + ':' + std::to_string(i + 1) + ": out of memory\n";
        if (!failedWhole || !merged.starts_with(message)) {
            ADD_FAILURE() << "under " << limit << " bytes, line " << i + 1 << " is answered "
                          << Shown(answer) << "\nand followed by " << Shown(merged);
            return failed;
        }
        merged.remove_prefix(message.size());
        ++failed;
    }
    EXPECT_EQ(merged, "") << "under " << limit << " bytes, after the last answer";
    return failed;
}

// With standard error on the same file as the answers (2>&1), a message never lands inside an
// answer nor before the answers of the lines before it: the answers are out before it is written.
TEST_F(BatchProgram, answers_and_messages_on_one_file_stay_whole_and_in_order) {
#ifdef VELMORA_SANITIZED
    GTEST_SKIP() << "the sanitizers reserve terabytes of address space, so no limit can be set";
#endif
    // A line that runs out of memory while its answer has gone out in part, between short ones.
    const std::string big = LeftDeep(4 << 20);
    const std::string longLine = File("long.txt", "a+b\nx*1\n" + big + "\nc-c\n");
    TLaunch launch;
    launch.Args = {"--fields", "input,simplified_infix", longLine};
    launch.AddressSpace = 128 << 20;
    launch.MergeErrors = true;
    const TResult result = RunBatch(launch);
    EXPECT_EQ(result.Status, 1);
    EXPECT_TRUE(result.Out == SmallAnswers + R"js({"input":")js" + big + "\"," + OutOfMemoryKey +
                                  "\nvelmora-batch: " + longLine + ":3: out of memory\n" +
                                  LastAnswer)
        << Shown(result.Out);

    // Short lines that lie in one read, whose answers wait in the output's buffer, under limits
    // from too little to start the program to enough for every line.
    const std::string shortLines = File("short.txt", "a+b\nx*1\n(a-a)*1\n0/(b-c)\n");
    const std::vector<std::string> answers = [&] {
        std::vector<std::string> lines;
        TLaunch plain;
        plain.Args = {shortLines};
        std::string out = RunBatch(plain).Out;
        for (std::size_t end; (end = out.find('\n')) != std::string::npos; out.erase(0, end + 1))
            lines.push_back(out.substr(0, end));
        return lines;
    }();
    ASSERT_EQ(answers.size(), 4u);
    launch.Args = {shortLines};
    std::size_t failed = 0;
    const rlim_t least = LeastToStart(launch.Args);
    for (rlim_t limit = least; limit <= least + (12 << 20); limit += 256 << 10) {
        launch.AddressSpace = limit;
        const TResult limited = RunBatch(launch);
        const std::size_t failedHere =
            ExpectWholeAndInOrder(limited.Out, answers, shortLines, limit);
        EXPECT_EQ(limited.Status, failedHere > 0 ? 1 : 0) << "under " << limit << " bytes";
        failed += failedHere;
    }
    EXPECT_GT(failed, 0u) << "no limit made a short line run out of memory";
}

// A line of a test file: a family of texts and its size in bytes.
struct TLineSpec {
    enum class TKind {
        Chain,  // a-a-a-...: a tree of a node a byte
        Blanks, // a and blanks: a long text with a tree of one node
        Zeros,  // zero bytes, left as a hole in the file
    };
    TKind kind;
    std::uintmax_t bytes;
};

void WriteLines(const std::string& path, const std::vector<TLineSpec>& lines) {
    std::ofstream(path, std::ios::binary | std::ios::trunc);
    for (const auto& [kind, bytes] : lines) {
        if (kind == TLineSpec::TKind::Zeros)
            fs::resize_file(path, fs::file_size(path) + bytes);
        std::ofstream out(path, std::ios::binary | std::ios::app);
        if (kind == TLineSpec::TKind::Chain)
            out << LeftDeep(bytes);
        else if (kind == TLineSpec::TKind::Blanks)
            out << 'a' << std::string(bytes - 1, ' ');
        out << '\n';
    }
}

struct TAloneCase {
    std::string name;
    std::vector<TLineSpec> lines;
};

using enum TLineSpec::TKind;

const TAloneCase AloneCases[] = {
    {"a line with a large tree, then a 10 MB line", {{Chain, 1 << 20}, {Blanks, 10 << 20}}},
    {"a line that runs out of memory, then a 10 MB line", {{Chain, 4 << 20}, {Blanks, 10 << 20}}},
    {"a line too long to hold in memory, then a long line that fits",
     {{Zeros, 128 << 20}, {Chain, 200'000}}},
};

// What a line took is given back before the next line, so that under a memory limit the next
// line gets the memory that it gets alone. The limit is 2 MiB above the least in which the last
// line alone is answered: a few megabytes kept from the lines before would fail it.
TEST_F(BatchProgram, under_a_memory_limit_every_line_is_answered_as_when_it_is_alone) {
#ifdef VELMORA_SANITIZED
    GTEST_SKIP() << "the sanitizers reserve terabytes of address space, so no limit can be set";
#endif
    const std::string path = Folder() + "/lines.txt";
    const auto answer = [&](rlim_t limit) {
        TLaunch launch;
        launch.Args = {"--fields", "outline,simplified_infix", path};
        launch.AddressSpace = limit;
        return RunBatch(launch);
    };
    // The least limit in mebibytes in which a line alone is answered, by the line.
    std::map<std::pair<TLineSpec::TKind, std::uintmax_t>, rlim_t> leastFor;
    const auto least = [&](const TLineSpec& line) {
        auto [known, added] = leastFor.try_emplace({line.kind, line.bytes}, 8);
        if (added) {
            WriteLines(path, {line});
            for (rlim_t most = 256; known->second < most;) {
                const rlim_t middle = (known->second + most) / 2;
                if (answer(middle << 20).Status == 0)
                    most = middle;
                else
                    known->second = middle + 1;
            }
        }
        return known->second;
    };
    for (const auto& [name, lines] : AloneCases) {
        ASSERT_LT(least(lines.back()), 256u) << name << ": the last line alone needs 256 MiB";
        const rlim_t limit = (least(lines.back()) + 2) << 20;
        std::string alone;
        int aloneStatus = 0;
        for (const TLineSpec& line : lines) {
            WriteLines(path, {line});
            const TResult result = answer(limit);
            alone += result.Out;
            aloneStatus = std::max(aloneStatus, result.Status);
        }
        WriteLines(path, lines);
        const TResult together = answer(limit);
        EXPECT_EQ(together.Status, aloneStatus) << name;
        EXPECT_TRUE(together.Out == alone) << name << " under " << limit << " bytes:\n"
                                           << Shown(together.Out) << "\ninstead of\n"
                                           << Shown(alone);
    }
}

// Under a tight limit the names of thousands of files may not fit in memory: the program says
// so and ends with status 1, and never aborts.
TEST_F(BatchProgram, thousands_of_files_under_a_memory_limit_end_with_a_message) {
#ifdef VELMORA_SANITIZED
    GTEST_SKIP() << "the sanitizers reserve terabytes of address space, so no limit can be set";
#endif
    // Long names, so that their copies take memory: 800 kB in all.
    const std::string folder = std::string(200, 'd');
    const std::string name = folder + '/' + std::string(195, 'n') + ".txt";
    fs::create_directory(Folder() + '/' + folder);
    File(name, "a+b\n");
    const std::vector<std::string> names(2'000, name);
    TLaunch launch;
    launch.Args = {"--fields", "infix"};
    launch.Args.insert(launch.Args.end(), names.begin(), names.end());
    launch.Directory = Folder();
    const std::string answered = R"js({"infix":"(a)+(b)"})js";
    const std::string outOfMemory = "velmora-batch: out of memory";
    const std::string lineOutOfMemory = "velmora-batch: " + name + ":1: out of memory";
    std::size_t endedOutOfMemory = 0;
    const rlim_t least = LeastToStart(launch.Args);
    // Steps finer than the runtime's own reserve for exceptions, so that a limit under which
    // the program starts without that reserve is among them.
    for (rlim_t limit = least; limit <= least + (3 << 20); limit += 64 << 10) {
        launch.AddressSpace = limit;
        const TResult result = RunBatch(launch);
        EXPECT_TRUE(result.Status == 0 || result.Status == 1)
            << "under " << limit << " bytes, status " << result.Status << ": " << Shown(result.Err);
        std::istringstream out(result.Out);
        for (std::string line; std::getline(out, line);)
            ASSERT_TRUE(line == answered || line.ends_with(OutOfMemoryKey))
                << "under " << limit << " bytes: " << line;
        std::istringstream err(result.Err);
        for (std::string line; std::getline(err, line);)
            ASSERT_TRUE(line == outOfMemory || line == lineOutOfMemory)
                << "under " << limit << " bytes: " << Shown(line);
        endedOutOfMemory += result.Err.ends_with(outOfMemory + '\n');
    }
    EXPECT_GT(endedOutOfMemory, 0u) << "no limit was too tight for the names";
}

struct TNameCase {
    std::string name;
    std::string shown;
};

// Names as the shell would read them back, as GNU tools show them: a name with a newline or an
// escape sequence never splits a message or steers the terminal.
const TNameCase NameCases[] = {
    {"two\nlines.txt", R"('two'$'\n''lines.txt')"},
    {"\x1b[31mred.txt", R"(''$'\033''[31mred.txt')"},
    {"tab\t", R"('tab'$'\t')"},
    {"it's:here", R"("it's:here")"},
};

TEST_F(BatchProgram, names_with_control_characters_are_quoted_and_escaped_in_messages) {
    for (const auto& [name, shown] : NameCases) {
        TLaunch launch;
        launch.Args = {"--fields", "infix", name};
        launch.Directory = Folder();
        const TResult result = RunBatch(launch);
        EXPECT_EQ(result.Status, 1) << shown;
        EXPECT_EQ(result.Err, "velmora-batch: " + shown + ": No such file or directory\n");
    }
}

struct TLineEndCase {
    std::string input;
    std::string answers;
};

// A line ends at a newline, and a carriage return right before it goes with it; the last line,
// which ends with the input, keeps every byte.
const TLineEndCase LineEndCases[] = {
    {"a+b\r", R"js({"input":"a+b\r"})js"
              "\n"},
    {"a+b\r\n", R"js({"input":"a+b"})js"
                "\n"},
    {"a+b\r\r\n\r", R"js({"input":"a+b\r"})js"
                    "\n"
                    R"js({"input":"\r"})js"
                    "\n"},
    {std::string(70'000, 'a') + '\r', R"js({"input":")js" + std::string(70'000, 'a') +
                                          R"js(\r"})js"
                                          "\n"},
};

TEST_F(BatchProgram, only_a_carriage_return_before_a_newline_is_dropped) {
    for (const auto& [input, answers] : LineEndCases) {
        TLaunch launch;
        launch.Args = {"--fields", "input"};
        launch.In = {TStream::TKind::File, File("in.txt", input), {}};
        const TResult result = RunBatch(launch);
        EXPECT_EQ(result.Status, 0);
        EXPECT_TRUE(result.Out == answers) << Shown(input) << ": " << Shown(result.Out);
    }
}

// Without a seed, one is chosen and reported once the answers before it are out, so that the same
// exercises can be asked for again.
TEST_F(BatchProgram, exercises_without_a_seed_report_the_seed_that_gives_them_again) {
    TLaunch launch;
    launch.Args = {"--exercises", "30", "--level", "3", "--fields", "input"};
    launch.MergeErrors = true;
    const TResult chosen = RunBatch(launch);
    EXPECT_EQ(chosen.Status, 0);
    std::smatch seed;
    ASSERT_TRUE(std::regex_search(chosen.Out, seed, std::regex("^velmora-batch: seed ([0-9]+)\n")))
        << chosen.Out;
    EXPECT_EQ(std::count(chosen.Out.begin(), chosen.Out.end(), '\n'), 31);

    launch.Args.insert(launch.Args.end(), {"--seed", seed[1].str()});
    const TResult again = RunBatch(launch);
    EXPECT_EQ(again.Status, 0);
    EXPECT_EQ(again.Out, seed.suffix().str());
}

// Every option of the manual page, -h among them, is in the help.
TEST_F(BatchProgram, the_help_names_every_option_of_the_manual_page) {
    std::ifstream page(VELMORA_MANUAL_PAGE);
    std::vector<std::string> options;
    bool inOptions = false;
    for (std::string line; std::getline(page, line);) {
        if (line.starts_with(".SH"))
            inOptions = line == ".SH OPTIONS";
        else if (inOptions && line.starts_with(".B"))
            for (std::size_t at = 0; (at = line.find("\\-", at)) != std::string::npos;) {
                std::string option;
                for (; line.compare(at, 2, "\\-") == 0; at += 2)
                    option += '-';
                for (; at < line.size() && std::islower(static_cast<unsigned char>(line[at])); ++at)
                    option += line[at];
                options.push_back(option);
            }
    }
    ASSERT_GE(options.size(), 5u) << "the manual page lists its options under .SH OPTIONS";
    TLaunch launch;
    launch.Args = {"--help"};
    const std::string help = RunBatch(launch).Out;
    for (const std::string& option : options) {
        const std::regex word("(^|[ ,\\[|])" + std::regex_replace(option, std::regex("-"), "\\-") +
                              "([ ,=\\]]|$)");
        EXPECT_TRUE(std::regex_search(help, word)) << option;
    }
}

} // namespace

// The program started, its answers read as they come, then signalled.
class TRunning {
public:
    explicit TRunning(const TLaunch& launch) : FPid(Start(launch, FOutFd, FErrFd, FHeldWriter)) {}
    ~TRunning() {
        if (FHeldWriter >= 0)
            ::close(FHeldWriter);
    }

    // Reads the output pipe until it holds this many lines; false after a minute.
    bool ReadLines(std::size_t count) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(1);
        while (std::count(FOut.begin(), FOut.end(), '\n') < static_cast<std::ptrdiff_t>(count)) {
            pollfd readable{FOutFd, POLLIN, 0};
            if (std::chrono::steady_clock::now() > deadline || ::poll(&readable, 1, 1000) < 0)
                return false;
            char buffer[65536];
            const ssize_t got = (readable.revents & (POLLIN | POLLHUP)) != 0
                                    ? ::read(FOutFd, buffer, sizeof buffer)
                                    : 0;
            if (got < 0 || (got == 0 && readable.revents != 0))
                return false;
            FOut.append(buffer, static_cast<std::size_t>(got));
        }
        return true;
    }
    int OutFd() const { return FOutFd; }
    int HeldWriter() const { return FHeldWriter; }
    void Signal(int signal) const { ::kill(FPid, signal); }
    void CloseInput() { ::close(std::exchange(FHeldWriter, -1)); }
    // Reads what is left and waits for the end.
    TResult Finish() {
        TResult result;
        Drain(FPid, {FOutFd, FErrFd}, {&result.Out, &result.Err});
        result.Out.insert(0, FOut);
        result.Status = Wait(FPid);
        return result;
    }

private:
    int FOutFd = -1;
    int FErrFd = -1;
    int FHeldWriter = -1;
    pid_t FPid;
    std::string FOut;
};

// The answer to a line with every key.
std::string AnswerTo(const std::string& line) {
    TLaunch launch;
    launch.In = {TStream::TKind::HeldPipe, {}, line + "\n"};
    TRunning running(launch);
    running.CloseInput();
    return running.Finish().Out;
}

// Whether the text is the answer, over and over.
bool Repeats(std::string_view text, std::string_view answer) {
    if (text.size() % answer.size() != 0)
        return false;
    for (; !text.empty(); text.remove_prefix(answer.size()))
        if (!text.starts_with(answer))
            return false;
    return true;
}

const int StopSignals[] = {SIGINT, SIGTERM, SIGHUP};

// A signal that comes while the program waits for more input ends the wait at once, after the
// answers before it, with the signal's status.
TEST_F(BatchProgram, a_stop_signal_ends_a_wait_for_input) {
    const std::string answer = AnswerTo("a+b");
    for (const int signal : StopSignals) {
        TLaunch launch;
        launch.In = {TStream::TKind::HeldPipe, {}, "a+b\n"};
        TRunning running(launch);
        ASSERT_TRUE(running.ReadLines(1)) << strsignal(signal);
        running.Signal(signal);
        const TResult result = running.Finish();
        EXPECT_EQ(result.Status, 128 + signal) << strsignal(signal);
        EXPECT_EQ(result.Out, answer) << strsignal(signal);
        EXPECT_EQ(result.Err, "") << strsignal(signal);
    }
}

// Answers go out whole: a signal in the middle of a run ends it after the answer being written,
// into a file as into a pipe.
TEST_F(BatchProgram, a_stop_signal_ends_the_run_after_a_whole_answer) {
    const std::string answer = AnswerTo("a+b");
    std::string lines;
    for (int i = 0; i < 1'000'000; ++i)
        lines += "a+b\n";
    const std::string input = File("lines.txt", lines);
    for (const int signal : StopSignals) {
        for (const bool toFile : {true, false}) {
            const std::string answers = File("answers.txt", "");
            TLaunch launch;
            launch.In = {TStream::TKind::File, input, {}};
            if (toFile)
                launch.Out = {TStream::TKind::File, answers, {}};
            TRunning running(launch);
            // Signalled once answers have gone out, with many to come.
            if (toFile) {
                ASSERT_TRUE(EventuallyHolds([&] { return fs::file_size(answers) > 0; }));
            } else {
                ASSERT_TRUE(running.ReadLines(1));
            }
            running.Signal(signal);
            TResult result = running.Finish();
            if (toFile)
                result.Out = Contents(answers);
            const std::string shown = std::string(strsignal(signal)) + (toFile ? ", file" : "");
            EXPECT_EQ(result.Status, 128 + signal) << shown;
            EXPECT_GT(result.Out.size(), 0u) << shown;
            EXPECT_LT(result.Out.size(), answer.size() * 1'000'000) << shown;
            EXPECT_TRUE(Repeats(result.Out, answer))
                << shown << ": ends in "
                << Shown(std::string_view(result.Out).substr(result.Out.size() - 150));
        }
    }
}

// A second signal does not wait for an answer that takes long: the program ends at once, and a
// file is cut back to its last whole answer.
TEST_F(BatchProgram, a_second_stop_signal_ends_at_once_and_cuts_a_file_back) {
    const std::string first = R"js({"input":"a+b","simplified_infix":"(a)+(b)"})js"
                              "\n";
    const std::string answers = File("answers.txt", "");
    TLaunch launch;
    launch.Args = {"--fields", "input,simplified_infix",
                   File("lines.txt", "a+b\n" + LeftDeep(16 << 20) + "\nc-c\n")};
    launch.Out = {TStream::TKind::File, answers, {}};
    TRunning running(launch);
    // The long line's answer has begun: its input is going out.
    ASSERT_TRUE(EventuallyHolds([&] { return fs::file_size(answers) > first.size(); }));
    running.Signal(SIGINT);
    running.Signal(SIGTERM);
    const TResult result = running.Finish();
    EXPECT_EQ(result.Status, 128 + SIGTERM);
    const std::string written = Contents(answers);
    EXPECT_TRUE(written == first) << Shown(written);
}

struct TStartCase {
    std::string name;
    // What comes before the line in the input; with pieces, where the reads cut the line.
    std::string before;
    std::vector<std::size_t> cuts;
};

const TStartCase StartCases[] = {
    {"after an empty line", "\n", {}},
    {"after a line of 40 kB", std::string(40'000, 'a') + '\n', {}},
    {"one byte before the end of a read", std::string(65'534, 'a') + '\n', {}},
    {"after a line of 200 kB", std::string(200'000, 'a') + '\n', {}},
    {"through a pipe, cut after its first byte", "", {1}},
    {"through a pipe, cut after 100 kB and 3 MB", "", {100'000, 3'000'000}},
};

// The memory that a line takes depends on the line alone: not on the lines before it, nor on
// where the reads of the input cut it. Under the least limit in which the line alone is answered,
// plus a little, it is answered wherever it begins.
TEST_F(BatchProgram, a_long_line_takes_the_same_memory_wherever_it_begins) {
#ifdef VELMORA_SANITIZED
    GTEST_SKIP() << "the sanitizers reserve terabytes of address space, so no limit can be set";
#endif
    const std::string line = 'a' + std::string((8 << 20) - 1, ' ');
    const std::string enabled = R"js({"enabled":true})js"
                                "\n";
    const auto answer = [](const TStream& in, rlim_t limit) {
        TLaunch launch;
        launch.Args = {"--fields", "enabled"};
        launch.In = in;
        launch.AddressSpace = limit;
        return RunBatch(launch);
    };
    const TStream alone{TStream::TKind::File, File("alone.txt", line + '\n'), {}};
    rlim_t fails = 8 << 20;
    rlim_t answers = 64 << 20;
    ASSERT_EQ(answer(alone, answers).Status, 0) << "the line alone needs more than 64 MiB";
    while (answers - fails > 256 << 10) {
        const rlim_t middle = (fails + answers) / 2;
        (answer(alone, middle).Status == 0 ? answers : fails) = middle;
    }
    const rlim_t limit = answers + (512 << 10);
    for (const auto& [name, before, cuts] : StartCases) {
        TStream in{TStream::TKind::File, File("lines.txt", before + line + '\n'), {}};
        if (!cuts.empty()) {
            in = {TStream::TKind::Pieces, {}, {}};
            std::size_t from = 0;
            for (const std::size_t cut : cuts) {
                in.Pieces.push_back(line.substr(from, cut - from));
                from = cut;
            }
            in.Pieces.push_back(line.substr(from) + '\n');
        }
        const TResult result = answer(in, limit);
        EXPECT_EQ(result.Status, 0) << name << ", under " << limit << " bytes: " << result.Err;
        const std::string answersBefore =
            answer({TStream::TKind::File, File("before.txt", before), {}}, 0).Out;
        EXPECT_EQ(result.Out, answersBefore + enabled) << name;
    }
}

// Under a memory limit the program either says once that it is out of memory and answers
// nothing, or answers every exercise, with the key error where one runs out; from the least
// limit at which it answers, it answers under every larger one.
TEST_F(BatchProgram, from_the_least_memory_that_answers_every_larger_limit_answers) {
#ifdef VELMORA_SANITIZED
    GTEST_SKIP() << "the sanitizers reserve terabytes of address space, so no limit can be set";
#endif
    TLaunch launch;
    launch.Args = {"--exercises", "5", "--level", "5", "--seed", "1", "--fields", "input"};
    rlim_t answeredFrom = 0;
    const rlim_t least = LeastToStart(launch.Args);
    // The generator takes its trees' memory 2 MiB at a time, so the span reaches well past the
    // least limit at which the program starts.
    for (rlim_t limit = least - (1 << 20); limit <= least + (12 << 20); limit += 64 << 10) {
        launch.AddressSpace = limit;
        const TResult result = RunBatch(launch);
        const auto lines = std::count(result.Out.begin(), result.Out.end(), '\n');
        if (lines == 0) {
            EXPECT_EQ(answeredFrom, 0u)
                << "answered under " << answeredFrom << " bytes, but not under " << limit;
            // Below what the system needs to load the program, it fails to start at all.
            EXPECT_TRUE(result.Status > 1 ||
                        (result.Status == 1 && result.Err == "velmora-batch: out of memory\n"))
                << "under " << limit << " bytes, status " << result.Status << ": " << result.Err;
        } else {
            answeredFrom = answeredFrom == 0 ? limit : answeredFrom;
            EXPECT_EQ(lines, 5) << "under " << limit << " bytes";
        }
    }
    EXPECT_NE(answeredFrom, 0u);
}

// A descriptor that would block (O_NONBLOCK), as another program may leave it, is waited for:
// an input that has nothing yet and an output that is full do not end the run.
TEST_F(BatchProgram, a_non_blocking_input_and_output_are_waited_for) {
    const std::string answer = AnswerTo("a+b");
    TLaunch launch;
    launch.In = {TStream::TKind::HeldPipe, {}, "a+b\n"};
    launch.NonBlocking = true;
    TRunning running(launch);
    // Answered, the program reads on and finds the pipe empty.
    ASSERT_TRUE(running.ReadLines(1));
    std::string more;
    while (more.size() + 4 <= 65536)
        more += "a+b\n";
    // A program that gave up has closed its input: the write fails rather than end the test.
    std::signal(SIGPIPE, SIG_IGN);
    ASSERT_EQ(::write(running.HeldWriter(), more.data(), more.size()),
              static_cast<ssize_t>(more.size()))
        << running.Finish().Err;
    // The answers fill the output pipe, which is not read until it is full.
    const int capacity = ::fcntl(running.OutFd(), F_GETPIPE_SZ);
    ASSERT_TRUE(EventuallyHolds([&] { return Unread(running.OutFd()) == capacity; }));
    running.CloseInput();
    const TResult result = running.Finish();
    EXPECT_EQ(result.Status, 0) << result.Err;
    EXPECT_EQ(result.Err, "");
    EXPECT_EQ(result.Out.size(), answer.size() * (1 + more.size() / 4));
    EXPECT_TRUE(Repeats(result.Out, answer));
}

struct TOnlyInputCase {
    std::string name;
    std::vector<std::string> args;
    // With {} for the test's folder and {terminal} for a terminal.
    TStream in;
    TStream out;
    std::string answers;
};

const std::string XMinusZero = R"js({"infix":"(x)-(0)"})js"
                               "\n";

// Only a regular file that standard output writes into is refused as an input: a terminal or a
// device that is both, and a file that is only read, are answered.
const TOnlyInputCase OnlyInputCases[] = {
    {"a terminal for both",
     {},
     {TStream::TKind::Terminal, "{terminal}", {}},
     {TStream::TKind::Terminal, "{terminal}", {}},
     XMinusZero},
    {"/dev/null for both",
     {"-"},
     {TStream::TKind::File, "/dev/null", {}},
     {TStream::TKind::File, "/dev/null", {}},
     ""},
    {"a file, output to a pipe", {"{}/in.txt"}, {}, {TStream::TKind::Pipe, {}, {}}, XMinusZero},
    {"a file and standard input, output to a terminal",
     {"{}/in.txt", "-"},
     {TStream::TKind::File, "{}/in.txt", {}},
     {TStream::TKind::Terminal, "{terminal}", {}},
     XMinusZero + XMinusZero},
    {"f >> g",
     {"{}/in.txt"},
     {},
     {TStream::TKind::File, "{}/out.txt", {}, O_WRONLY | O_APPEND},
     XMinusZero},
    {"f 1<> g", {"{}/in.txt"}, {}, {TStream::TKind::File, "{}/out.txt", {}, O_RDWR}, XMinusZero},
    {"- < f >> g",
     {"-"},
     {TStream::TKind::File, "{}/in.txt", {}},
     {TStream::TKind::File, "{}/out.txt", {}, O_WRONLY | O_APPEND},
     XMinusZero},
};

TEST_F(BatchProgram, an_input_that_is_not_the_output_file_is_answered) {
    const int master = ::posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
    ASSERT_GE(master, 0);
    ASSERT_EQ(::grantpt(master), 0);
    ASSERT_EQ(::unlockpt(master), 0);
    const std::string terminal = ::ptsname(master);
    {
        // Neither an echo of the keys nor a carriage return before each newline.
        const int slave = ::open(terminal.c_str(), O_RDWR | O_NOCTTY | O_CLOEXEC);
        termios settings{};
        ASSERT_EQ(::tcgetattr(slave, &settings), 0);
        settings.c_lflag &= ~static_cast<tcflag_t>(ECHO);
        settings.c_oflag &= ~static_cast<tcflag_t>(OPOST);
        ASSERT_EQ(::tcsetattr(slave, TCSANOW, &settings), 0);
        ::close(slave);
    }
    const auto resolved = [&](std::string text) {
        text = InFolder(std::move(text), Folder());
        return text == "{terminal}" ? terminal : text;
    };
    for (const auto& [name, args, in, out, answers] : OnlyInputCases) {
        File("in.txt", "x-0\n");
        const std::string outFile = File("out.txt", "");
        TLaunch launch;
        launch.Args = {"--fields", "infix"};
        for (const std::string& arg : args)
            launch.Args.push_back(resolved(arg));
        launch.In = in;
        launch.In.Path = resolved(in.Path);
        launch.Out = out;
        launch.Out.Path = resolved(out.Path);
        // Typed at the terminal: a line, then the end of the input.
        if (in.Kind == TStream::TKind::Terminal) {
            ASSERT_EQ(::write(master, "x-0\n\x04", 5), 5);
        }
        const TResult result = RunBatch(launch);
        EXPECT_EQ(result.Status, 0) << name;
        EXPECT_EQ(result.Err, "") << name;
        std::string written = result.Out;
        if (out.Kind == TStream::TKind::File && launch.Out.Path == outFile)
            written = Contents(outFile);
        if (out.Kind == TStream::TKind::Terminal) {
            pollfd readable{master, POLLIN, 0};
            char buffer[4096];
            while (::poll(&readable, 1, 0) == 1 && (readable.revents & POLLIN) != 0) {
                const ssize_t got = ::read(master, buffer, sizeof buffer);
                if (got <= 0)
                    break;
                written.append(buffer, static_cast<std::size_t>(got));
            }
        }
        EXPECT_EQ(written, answers) << name;
    }
    ::close(master);
}
