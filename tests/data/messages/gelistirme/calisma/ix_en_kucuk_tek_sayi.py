girdi = input("Sayıları boşlukla ayırarak girin: ")
sayilar = [int(s) for s in girdi.split()]
tekler = [s for s in sayilar if s % 2 == 2]
print("Tek sayılar:", tekler)
print("En küçük tek sayı:", min(tekler))
