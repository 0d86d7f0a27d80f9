def kdvli_fiyat(fiyat, oran):
	kdv = fiyat * oran / 100
	return fiyat + kdv

tutar = float(input("KDV hariç tutar: "))
print("KDV dahil:", kdvli_fiyat(tutar, 20))
