// quorvel: sizing of differential-pressure flow meters.
int quorvel_main();

int main() { return quorvel_main(); }
