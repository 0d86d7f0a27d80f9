# girdi: 23
tuketim = int(input("Tüketim (m3): "))
if tuketim <= 10:
    fatura = tuketim * 12
elif tuketim <= 20:
    fatura = 10 * 12 + (tuketim - 10) * 18
else:
    fatura = 10 * 12 + 10 * 18 + (tuketim - 20) * 25
print("Su faturası:", fatura, "TL")
