girdi = input("Notları virgülle girin: ")
notlar = [int(n) for n in girdi.split(",")
gecen = [n for n in notlar if n >= 50]
print("Geçen notlar:", gecen)
print("Kalan sayısı:", len(notlar) - len(gecen))
