sayac = 0
sayac++
