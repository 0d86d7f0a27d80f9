n = int(input("Satır: "))
for i in range(n):
    for j in range(n - i):
        print("*", end="")
    print()
print("Desen tamam.")
