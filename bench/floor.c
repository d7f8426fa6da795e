/* The least a program can do for the same output: one write, then exit. */
#include <unistd.h>

static const char listing[] = "Displaying scores: \n"
                              "Student 1: 61\n"
                              "Student 2: 69\n"
                              "Student 3: 76\n"
                              "Student 4: 88\n"
                              "Student 5: 90\n";

int main(void)
{
    const size_t size = sizeof listing - 1;
    return write(STDOUT_FILENO, listing, size) == (ssize_t)size ? 0 : 1;
}
