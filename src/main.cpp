// Joins the program to the Qt implementation of its window system.
int main() { return 0; }
