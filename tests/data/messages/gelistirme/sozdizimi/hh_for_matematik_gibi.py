n = int(input("Kaç kare yazdırılsın? "))
for i = 1 to n:
    print(i, "sayısının karesi", i * i)
print("Bitti.")
print("Toplam", n, "satır yazıldı.")
