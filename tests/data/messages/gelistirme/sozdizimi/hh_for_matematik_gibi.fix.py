n = int(input("Kaç kare yazdırılsın? "))
for i in range(1, n + 1):
    print(i, "sayısının karesi", i * i)
print("Bitti.")
print("Toplam", n, "satır yazıldı.")
