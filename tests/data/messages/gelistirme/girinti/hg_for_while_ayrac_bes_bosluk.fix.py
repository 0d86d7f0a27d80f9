for i in range(1, 4):
    j = 1
    while j <= i:
        print(i, j)
        j += 1
    print("---")
print("Hepsi bu")
