for i in range(1, 6):
    kare = i * i
    print(i, "sayısının karesi:", kare)
print("Bitti.")
