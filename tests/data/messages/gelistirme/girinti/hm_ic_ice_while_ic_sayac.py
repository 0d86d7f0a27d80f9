boy = int(input("Kare boyu: "))
i = 0
while i < boy:
    j = 0
    while j < boy:
        print("#", end="")
      j += 1
    print()
    i += 1
