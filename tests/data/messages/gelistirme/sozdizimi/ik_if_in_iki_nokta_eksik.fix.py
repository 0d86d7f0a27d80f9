yasakli = ["kötü", "çirkin", "aptal"]
kelimeler = input("Mesajınız: ").split()
temiz = []
for k in kelimeler:
    if k in yasakli:
        temiz.append("***")
    else:
        temiz.append(k)
print(" ".join(temiz))
