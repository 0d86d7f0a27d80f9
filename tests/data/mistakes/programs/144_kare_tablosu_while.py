i = 1
while i <= 5:
    print(i, "nin karesi", i * i)
    i = i + 1
print("Döngü bitti, i =", i)
