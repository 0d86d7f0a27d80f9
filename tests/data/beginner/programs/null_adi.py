sonuc = null
