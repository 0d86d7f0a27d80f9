para = float(input("Başlangıç parası: "))
oran = float(input("Yıllık faiz (%): "))
hedef = para * 2
yil = 0
while para < hedef:
    para = para * (1 + oran / 100)
    yil += 1
print(yil, "yılda para ikiye katlanır.")
print("Son tutar:", round(para, 2))
