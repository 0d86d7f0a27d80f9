for taban in range(2, 5):
    for us in range(1, 4):
        print(taban, "^", us, "=", taban ** us)
    print("---")
