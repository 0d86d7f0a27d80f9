# girdi: 73
para_ustu = int(input("Para üstü (TL): "))
banknotlar = [50, 20, 10, 5, 1]
for banknot in banknotlar:
    adet = para_ustu // banknot
    if adet > 0:
        print(banknot, "TL:", adet, "adet")
    para_ustu = para_ustu % banknot
