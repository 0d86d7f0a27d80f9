birim_fiyat = float(input("Kilovatsaat fiyatı (TL): "))
tuketim = float(input("Aylık tüketim (kWh): "))
kdv-orani = 0.20
tutar = birim_fiyat * tuketim
kdv = tutar * kdv_orani
print("Fatura (KDV hariç):", round(tutar, 2), "TL")
print("Fatura (KDV dahil):", round(tutar + kdv, 2), "TL")
