sayilar = [3, 1, 2]
sayilar.push(4)
print(sayilar)
