// parallel_lookups FOLDER COUNT: looks up the names 1 to COUNT in FOLDER at
// once, each from a thread of its own, and prints how long the last took to
// answer; scripts/bench.sh times the slow file server with it, so that its
// slow-storage table is read knowing what the server itself takes.
#include <pthread.h>
#include <stdio.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <time.h>

static pthread_barrier_t start;

static void *look_up(void *path)
{
    struct stat attributes;
    pthread_barrier_wait(&start);
    stat(path, &attributes);
    return NULL;
}

static double milliseconds_since(const struct timespec *then)
{
    struct timespec now;
    clock_gettime(CLOCK_MONOTONIC, &now);
    return (double)(now.tv_sec - then->tv_sec) * 1e3 + (double)(now.tv_nsec - then->tv_nsec) / 1e6;
}

int main(int argc, char **argv)
{
    const long count = argc == 3 ? strtol(argv[2], NULL, 10) : 0;
    if (count <= 0) {
        fprintf(stderr, "usage: parallel_lookups FOLDER COUNT\n");
        return 2;
    }
    pthread_t *threads = calloc((size_t)count, sizeof *threads);
    char **paths = calloc((size_t)count, sizeof *paths);
    if (threads == NULL || paths == NULL || pthread_barrier_init(&start, NULL, (unsigned)count + 1) != 0)
        return 1;
    for (long i = 0; i < count; ++i)
        if (asprintf(&paths[i], "%s/%ld", argv[1], i + 1) == -1 ||
            pthread_create(&threads[i], NULL, look_up, paths[i]) != 0)
            return 1;
    struct timespec started;
    pthread_barrier_wait(&start);
    clock_gettime(CLOCK_MONOTONIC, &started);
    for (long i = 0; i < count; ++i)
        pthread_join(threads[i], NULL);
    printf("%ld lookups at once: %.1f ms\n", count, milliseconds_since(&started));
    return 0;
}
