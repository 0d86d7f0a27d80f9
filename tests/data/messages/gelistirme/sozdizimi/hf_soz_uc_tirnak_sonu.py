yazar = "Atatürk"
soz = '''Hayatta en hakiki mürşit
ilimdir, fendir.'''
print(soz)
print('''-- ''' + yazar + ''' der ki: 'Yurtta sulh, cihanda sulh'''')
