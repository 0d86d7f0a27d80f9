def kare_toplam(n):
    toplam = 0
    for i in range(1, n + 1):
        toplam += i * i
return toplam

sayi = int(input("n değeri: "))
print("1'den", sayi, "sayısına kadar karelerin toplamı:", kare_toplam(sayi))
