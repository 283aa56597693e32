// TODO: open the window and run the start scene.
int main() {
    return 0;
}
