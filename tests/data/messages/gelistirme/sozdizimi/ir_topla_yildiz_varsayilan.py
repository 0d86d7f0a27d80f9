def topla(*sayilar=0):
    toplam = 0
    for s in sayilar:
        toplam += s
    return toplam

a = int(input("a: "))
b = int(input("b: "))
print("Toplam:", topla(a, b))
print("Hiç sayı vermeden:", topla())
