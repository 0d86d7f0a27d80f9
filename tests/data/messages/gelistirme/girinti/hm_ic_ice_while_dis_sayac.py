boy = int(input("Üçgen boyu: "))
i = 1
while i <= boy:
    j = 1
    while j <= i:
        print("*", end="")
        j += 1
    print()
  i += 1
print("Çizim bitti")
