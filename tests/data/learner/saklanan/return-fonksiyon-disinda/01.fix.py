def faktoriyel(n):
    sonuc = 1
    for i in range(2, n + 1):
        sonuc = sonuc * i
    return sonuc


for sayi in range(1, 7):
    print(sayi, "! =", faktoriyel(sayi))

print("10 kişi", faktoriyel(10), "farklı şekilde sıralanabilir.")
