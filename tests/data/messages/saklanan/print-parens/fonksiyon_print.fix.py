def kare_yaz(n):
    kare = n * n
    print("Karesi:", kare)

kare_yaz(4)
