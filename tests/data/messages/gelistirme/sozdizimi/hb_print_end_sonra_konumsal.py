for i in range(1, 6):
    print(i, end=" ", "-")
print()
print("Sayma bitti.")
