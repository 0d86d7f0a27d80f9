boy = int(input("Üçgen boyu: "))
for satir in range(boy):
    for sutun in range(satir + 1):
    print("*", end="")
    print()
