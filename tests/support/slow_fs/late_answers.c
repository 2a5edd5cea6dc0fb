/*
 * Writes each looked-up path to the log, then keeps the calling thread waiting: for a fixed delay,
 * and before that, for paths inside the dead folder, until a shared flag is set. One detached
 * watch thread sets the flag when it finds the release file or the lifetime ends, then sleeps
 * until that end and unmounts. start_late_answers fills the shared record before it starts the
 * watch, so it has to succeed before the first call of answer_late.
 */
#include "late_answers.h"

#include <errno.h>
#include <pthread.h>
#include <spawn.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

extern char **environ;

// The folder whose contents never answer.
static const char dead_inside[] = "/dead/";
// How often the watch looks for the release file.
static const struct timespec watch_interval = {0, 50 * 1000 * 1000};

// After the watch starts only released changes, and that under lock; the other settings are then
// just read, so threads use them without it.
static struct {
    struct timespec delay;
    struct timespec end_of_life; // on the monotonic clock
    char *mountpoint;
    FILE *lookups;
    char *release_file;
    char *released_file;
    pthread_mutex_t lock;
    pthread_cond_t let_go;
    bool released;
} late = {.lock = PTHREAD_MUTEX_INITIALIZER, .let_go = PTHREAD_COND_INITIALIZER};

static void sleep_for(struct timespec left)
{
    // nanosleep writes the time still to go back into left, so an interrupted sleep continues
    // instead of starting over.
    while (nanosleep(&left, &left) == -1 && errno == EINTR)
        ;
}

static bool life_is_over(void)
{
    struct timespec now;
    clock_gettime(CLOCK_MONOTONIC, &now);
    return now.tv_sec > late.end_of_life.tv_sec ||
           (now.tv_sec == late.end_of_life.tv_sec && now.tv_nsec >= late.end_of_life.tv_nsec);
}

static void let_held_lookups_go(void)
{
    pthread_mutex_lock(&late.lock);
    // Never set back: a dead lookup arriving later passes straight through its wait.
    late.released = true;
    pthread_cond_broadcast(&late.let_go);
    pthread_mutex_unlock(&late.lock);
    FILE *said = fopen(late.released_file, "w");
    if (said != NULL)
        fclose(said);
}

static void unmount(void)
{
    char *arguments[] = {"fusermount3", "-u", "-z", late.mountpoint, NULL};
    pid_t child;
    if (posix_spawnp(&child, arguments[0], NULL, NULL, arguments, environ) == 0)
        waitpid(child, NULL, 0);
}

static void *keep_watch(void *unused)
{
    (void)unused;
    while (access(late.release_file, F_OK) != 0 && !life_is_over())
        sleep_for(watch_interval);
    let_held_lookups_go();
    // An absolute deadline can simply be waited for again after a signal. This call returns its
    // error rather than setting errno.
    while (clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &late.end_of_life, NULL) == EINTR)
        ;
    unmount();
    return NULL;
}

bool start_late_answers(const char *lookups, unsigned delay_milliseconds, unsigned lifetime_seconds,
                        const char *mountpoint)
{
    late.delay.tv_sec = delay_milliseconds / 1000;
    // 2500 milliseconds become 2 seconds and 500,000,000 nanoseconds; the remainder keeps tv_nsec
    // below a full second.
    late.delay.tv_nsec = (long)(delay_milliseconds % 1000) * 1000 * 1000;
    clock_gettime(CLOCK_MONOTONIC, &late.end_of_life);
    late.end_of_life.tv_sec += lifetime_seconds;
    late.mountpoint = strdup(mountpoint);
    late.lookups = fopen(lookups, "w");
    if (late.mountpoint == NULL || late.lookups == NULL || asprintf(&late.release_file, "%s.release", lookups) == -1 ||
        asprintf(&late.released_file, "%s.released", lookups) == -1)
        return false;
    // A line at a time: the log is read while the server runs.
    setvbuf(late.lookups, NULL, _IOLBF, 0);
    pthread_t watch;
    const int failed = pthread_create(&watch, NULL, keep_watch, NULL);
    if (failed != 0) {
        errno = failed;
        return false;
    }
    pthread_detach(watch);
    return true;
}

void answer_late(const char *path)
{
    // One call writes the whole line: the stream is locked for it.
    fprintf(late.lookups, "%s\n", path);
    // The prefix ends in a slash, so "/dead" itself does not match.
    if (strncmp(path, dead_inside, strlen(dead_inside)) == 0) {
        pthread_mutex_lock(&late.lock);
        while (!late.released)
            pthread_cond_wait(&late.let_go, &late.lock);
        pthread_mutex_unlock(&late.lock);
    }
    sleep_for(late.delay);
}
