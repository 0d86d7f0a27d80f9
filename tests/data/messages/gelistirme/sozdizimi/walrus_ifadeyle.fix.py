sayilar = [1, 2]
if (ilk := 5) > 3:
    print(sayilar)
