def indirim(fiyat):
	if fiyat > 200:
		return fiyat * 0.8
	return fiyat

print(indirim(300))
print(indirim(100))
