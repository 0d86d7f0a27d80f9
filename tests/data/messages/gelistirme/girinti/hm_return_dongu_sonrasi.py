def kareler_toplami(n):
    toplam = 0
    for i in range(1, n + 1):
        toplam += i * i
      return toplam

sayi = int(input("n: "))
print("Karelerin toplamı:", kareler_toplami(sayi))
