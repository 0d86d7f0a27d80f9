sayilar = [1, 2, 3,
           4, 5
print(sayilar)
