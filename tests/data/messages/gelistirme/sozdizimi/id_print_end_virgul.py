n = int(input("Kaça kadar sayalım? "))
for i in range(1, n + 1):
    if i % 2 == 0:
        print(i end=" ")
print()
print("Çift sayılar yazdırıldı.")
