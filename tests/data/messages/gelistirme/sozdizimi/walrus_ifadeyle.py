sayilar = [1, 2]
if (sayilar[0] := 5) > 3:
    print(sayilar)
