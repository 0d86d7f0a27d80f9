isim = "Can"
isim.append("Ece")
print(isim)
