// What a shell with job control does for one command, and no more: the program runs as a job
// in a process group of its own in the foreground, so a stop from outside really stops it
// (the kernel drops SIGTSTP to a group that no parent in the session could continue). This
// stays waiting through stops and ends as the program ended; with --stay first it stays after
// that until it is killed, as a shell does, so the session keeps its leader. The terminal modes
// are never touched, so what a test sees of them is the program's doing.
#include <cerrno>
#include <csignal>
#include <string_view>
#include <sys/wait.h>
#include <unistd.h>

int main(int argc, char** argv) {
  const bool stay = argc > 1 && std::string_view(argv[1]) == "--stay";
  if (stay) {
    --argc;
    ++argv;
  }
  if (argc < 2) return 2;
  signal(SIGTTOU, SIG_IGN);  // to hand the foreground over from here
  const pid_t job = fork();
  if (job < 0) return 2;
  if (job == 0) {
    setpgid(0, 0);
    tcsetpgrp(STDIN_FILENO, getpid());
    signal(SIGTTOU, SIG_DFL);
    execv(argv[1], argv + 1);
    _exit(127);
  }
  setpgid(job, job);
  tcsetpgrp(STDIN_FILENO, job);
  int status = 0;
  while (waitpid(job, &status, 0) < 0 && errno == EINTR) {
  }
  while (stay) pause();
  if (WIFSIGNALED(status)) {
    signal(WTERMSIG(status), SIG_DFL);
    raise(WTERMSIG(status));
  }
  return WIFEXITED(status) ? WEXITSTATUS(status) : 2;
}
