ifade = input("Parantezli ifade: ")
yigin = []
dengeli = True
for karakter in ifade:
    if karakter == "(":
        yigin.append(karakter)
    elif karakter == ")":
        if not yigin:
            dengeli = False
            break
        yigin.pop()
if yigin:
    dengeli = False
print("Dengeli" if dengeli else "Dengeli değil")
