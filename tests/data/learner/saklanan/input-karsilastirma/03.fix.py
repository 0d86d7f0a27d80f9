def kiyafet_oner(derece):
    if derece > 30:
        return "Şort ve tişört giyin, şapkayı unutmayın."
    elif derece > 15:
        return "İnce bir ceket yeterli."
    elif derece > 0:
        return "Kalın mont giyin."
    else:
        return "Atkı, bere ve eldiven şart!"


derece = float(input("Bugün hava kaç derece? "))
öneri = kiyafet_oner(derece)
print("Öneri:", öneri)
