// velmora-batch run as a program, as a shell or a pipeline runs it: files that fail, outputs that
// fail, memory that runs out, a kill in the middle of a line, and its arguments.
#include <array>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <optional>
#include <poll.h>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Where a standard stream of the program comes from or goes to.
struct TStream {
    enum class TKind { Pipe, File, Closed, HeldPipe };
    TKind Kind = TKind::Pipe;
    std::string Path;      // for File
    std::string HeldBytes; // for HeldPipe: written, and the pipe then kept open
};

struct TLaunch {
    std::vector<std::string> Args;
    TStream In{TStream::TKind::File, "/dev/null", {}};
    TStream Out;
    std::string Directory;
    // The address space that the program may take, in bytes; none when 0.
    rlim_t AddressSpace = 0;
    // Closes the read end of the output pipe at once: the reader has gone away.
    bool CloseReader = false;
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
                            ? ::open(launch.Out.Path.c_str(), O_WRONLY | O_CLOEXEC)
                            : -1;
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
        ::dup2(err[1], STDERR_FILENO);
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

TResult RunBatch(const TLaunch& launch) {
    TResult result;
    int outFd = -1;
    int errFd = -1;
    int heldWriter = -1;
    const pid_t pid = Start(launch, outFd, errFd, heldWriter);
    Drain(pid, {outFd, errFd}, {&result.Out, &result.Err});
    result.Status = Wait(pid);
    if (heldWriter >= 0)
        ::close(heldWriter);
    return result;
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

TResult RunWithEndlessInput(TStream out) {
    TLaunch launch;
    launch.In = EndlessInput();
    launch.Out = std::move(out);
    return RunBatch(launch);
}

TEST_F(BatchProgram, a_failed_write_stops_the_run_at_once_with_the_reason) {
    const TResult full = RunWithEndlessInput({TStream::TKind::File, "/dev/full", {}});
    EXPECT_EQ(full.Status, 1);
    EXPECT_EQ(full.Err, "velmora-batch: standard output: No space left on device\n");

    const TResult closed = RunWithEndlessInput({TStream::TKind::Closed, {}, {}});
    EXPECT_EQ(closed.Status, 1);
    EXPECT_EQ(closed.Err, "velmora-batch: standard output: Bad file descriptor\n");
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

} // namespace
