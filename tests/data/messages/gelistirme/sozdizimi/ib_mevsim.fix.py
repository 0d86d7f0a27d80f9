ay = int(input("Ay numarası: "))
if ay == 12 or ay == 1 or ay == 2:
    print("Kış")
elif ay >= 3 and ay <= 5:
    print("İlkbahar")
elif ay >= 6 and ay <= 8:
    print("Yaz")
else:
    print("Sonbahar")
