for satir in range(1, 4):
    for sutun in range(1, 4):
    print(satir * sutun, end=" ")
    print()
