ay = int(input("Ay numarası (1-12): "))
if ay = 12 or ay == 1 or ay == 2:
    print("Kış")
elif ay >= 3 and ay <= 5:
    print("İlkbahar")
elif ay >= 6 and ay <= 8:
    print("Yaz")
elif ay >= 9 and ay <= 11:
    print("Sonbahar")
else:
    print("Geçersiz ay")
