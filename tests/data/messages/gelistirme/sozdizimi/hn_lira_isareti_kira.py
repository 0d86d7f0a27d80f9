kira = 7.500₺
aidat = 850
ay = int(input("Kaç ay? "))
toplam = (kira + aidat) * ay
print("Aylık kira:", kira, "TL")
print("Toplam ödeme:", toplam, "TL")
