girdi = input("Sayıları boşlukla ayırarak girin: ")
sayilar = [int(x) for x in girdi.split()]
kareler = [x ** 2 for x sayilar]
print("Sayılar:", sayilar)
print("Kareler:", kareler)
